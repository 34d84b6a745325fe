/*
 * Renders into multisampled buffers, resolves them into a texture and lays that texture over
 * another framebuffer. Begin binds the sample buffers and sets the state for drawing; End resolves
 * and composites, so the two come in pairs with the drawing between them. The constructor makes
 * every GL object once at a fixed size, and the destructor deletes them, so both need the context
 * to be current.
 */
#include "Engine/Render/MultisampleTarget.h"

#include <GLES3/gl3.h>

#include "Engine/Render/Gl.h"

namespace Engine {
namespace {

// One triangle that covers the viewport.
constexpr std::string_view VertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// Attaches to whichever framebuffer is bound, so the caller must bind its own first.
GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

MultisampleTarget::MultisampleTarget(glm::ivec2 size, int sampleCount)
    : _size(size), _sampleCount(sampleCount), _program(Gl::BuildProgram(VertexShader, FragmentShader)) {
    glGenFramebuffers(1, &_samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    _color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, sampleCount);
    _depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, sampleCount);

    glGenTextures(1, &_picture);
    glBindTexture(GL_TEXTURE_2D, _picture);
    // The same format and size as the colour samples, because a multisample resolve does not
    // convert or scale.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    glGenFramebuffers(1, &_resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteProgram(_program);
    glDeleteFramebuffers(1, &_resolved);
    glDeleteFramebuffers(1, &_samples);
    glDeleteTextures(1, &_picture);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteRenderbuffers(1, &_color);
}

void MultisampleTarget::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, _size.x, _size.y);
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The clear below obeys the depth mask and the scissor, so both are set before it.
    glDepthMask(GL_TRUE);
    // Zero alpha lets the picture beneath show through wherever nothing is drawn.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void MultisampleTarget::End(unsigned framebuffer, Graphics::Viewport viewport, Rect covered) {
    const auto pixels = [&](Vec2 point) { return (glm::clamp(point, -1.f, 1.f) + 1.f) / 2.f * Vec2(_size); };
    // Rounds outwards to keep partly covered pixels. In a target 800 wide, -0.5 becomes pixel 200.
    const glm::ivec2 from(glm::floor(pixels(covered.min))), to(glm::ceil(pixels(covered.max)));
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    // The corners come from gl_VertexID, so no vertex data is bound.
    glBindVertexArray(0);
    glUseProgram(_program);
    glEnable(GL_SCISSOR_TEST);
    // Outside the covered part the texture still holds older contents, which the scissor keeps off
    // the screen. The offsets are in the target's pixels, so they fit a viewport of the same size.
    glScissor(viewport.x + from.x, viewport.y + from.y, to.x - from.x, to.y - from.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    Gl::CountDrawCall(1);
}

}  // namespace Engine
