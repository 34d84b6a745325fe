/*
 * Builds a program from two shader sources. Each is compiled and attached in turn, then the two
 * are linked; a failure at either step deletes the program and throws with the driver's log. The
 * caller owns the returned name.
 */
#include "Engine/Render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view source) {
    const std::string text =
        "#version 300 es\nprecision highp float;\nprecision highp int;\n"
        "precision highp sampler2D;\nprecision highp sampler2DShadow;\n" +
        std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts as long as it is attached.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, so the message is terminated even if nothing is written. A longer log is cut at 1023
    // characters.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Takes the attached shaders with it, among them a vertex shader that compiled before the
    // fragment shader failed.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

}  // namespace

unsigned BuildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    glDeleteProgram(program);
    throw std::runtime_error(std::string("A shader does not link: ") + message.data());
}

}  // namespace Engine::Gl
