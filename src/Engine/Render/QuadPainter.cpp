/*
 * Uploads a batch's vertices in one go, then makes one indexed draw call for each command, in the
 * batch's order, because blending depends on that order. The constructor records the vertex format
 * in a vertex array, which also remembers the index buffer, so Paint binds it before
 * ReserveIndices may refill that buffer. Use picks the program for a command's shading. Colours
 * stay premultiplied from the vertices to the blending.
 */
#include "Engine/Render/QuadPainter.h"

#include <bit>
#include <cstddef>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "Engine/Render/Gl.h"

namespace Engine {
namespace {

using Shading = QuadBatch::Shading;
using Vertex = QuadBatch::Vertex;

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParameters;
out vec2 uv;
out vec4 color;
flat out vec2 parameters;
void main() {
    gl_Position = aPosition;
    uv = aUv;
    color = aColor;
    parameters = aParameters;
})";

// A bilinear sample is good down to half size, so the bias keeps the blurrier levels for below that.
constexpr std::string_view FragmentHead = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 parameters;
out vec4 result;
vec4 Texel() { return texture(picture, uv, -0.6); }
)";

// One small program for each shading: a software rasteriser would run every branch of a large one.
std::string_view FragmentBody(Shading shading) {
    switch (shading) {
        case Shading::Flat:
            return "result = color;";
        case Shading::Textured:
            return "result = color * Texel();";
        case Shading::Hole:
            // The opposite of Textured: nothing is drawn where the texture is opaque, and the full
            // colour where it is clear.
            return "result = color * (1.0 - Texel().a);";
        case Shading::Grey:
            // The first parameter runs from 0, which keeps the texture's own colours, to 1, which
            // leaves only their brightness.
            return R"(
                vec4 texel = Texel();
                vec3 brightness = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
                result = color * vec4(mix(texel.rgb, brightness, parameters.x), texel.a);)";
        case Shading::Distance:
            // `pixel` is how much the field's value changes across one screen pixel: at one texel
            // to a pixel, 1 / 24 or about 0.04. Dividing by it makes an edge without softness fade
            // over about one pixel at any scale, and adding 0.5 puts half coverage on the edge
            // itself.
            return R"(
                float pixel = length(dFdx(uv) * vec2(textureSize(picture, 0))) / DistanceRange;
                float inside = (texture(picture, uv).r - parameters.x) / (pixel + parameters.y);
                result = color * clamp(inside + 0.5, 0.0, 1.0);)";
    }
    return {};
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void SetScissor(Rect clip, Graphics::Viewport viewport) {
    const Vec2 size(viewport.width, viewport.height);
    // Both edges are rounded, rather than one edge and the size, so clips that share an edge meet
    // without a gap or an overlap. In a viewport 800 wide, -0.5 to 0.5 becomes 200 to 600.
    const glm::ivec2 low = glm::round((clip.min + 1.f) / 2.f * size);
    const glm::ivec2 high = glm::round((clip.max + 1.f) / 2.f * size);
    glScissor(viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

QuadPainter::QuadPainter() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // This binding is stored in the vertex array, unlike that of GL_ARRAY_BUFFER, whose buffer is
    // captured by each glVertexAttribPointer call instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute(3, 2, GL_FLOAT, offsetof(Vertex, parameters));
    glBindVertexArray(0);
}

QuadPainter::~QuadPainter() {
    for (const GLuint program : _programs) glDeleteProgram(program);
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void QuadPainter::Paint(const QuadBatch& batch, Graphics::Viewport viewport, bool testDepth) {
    if (batch.Commands().empty()) return;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    (testDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source is not multiplied by its alpha here, because premultiplied colours already
    // contain it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // A sampler object left on the unit would override the texture's own filtering and wrapping.
    glBindSampler(0, 0);

    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
    ReserveIndices(batch.Vertices().size() / 4);

    for (const QuadBatch::Command& command : batch.Commands()) {
        Use(command.shading);
        if (command.texture) command.texture->Bind();
        SetScissor(command.clip, viewport);
        // The offset is in bytes: a command whose first quad is 10 starts at index 60, which is
        // byte 240.
        glDrawElements(GL_TRIANGLES, command.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(command.firstQuad * 6 * sizeof(GLuint)));
        Gl::CountDrawCall(command.quadCount * 2);
    }
    // Left bound, the vertex array would take on the next index buffer that other code binds.
    glBindVertexArray(0);
    // The scissor test would also cut off a later glClear.
    glDisable(GL_SCISSOR_TEST);
}

void QuadPainter::Use(Shading shading) {
    GLuint& program = _programs[static_cast<std::size_t>(shading)];
    if (!program) {
        // The constant is printed as "24.0", because GLSL ES does not turn an integer into a float
        // by itself.
        program =
            Gl::BuildProgram(VertexShader, fmt::format("{}const float DistanceRange = {:.1f};\nvoid main() {{{}}}",
                                                       FragmentHead, QuadBatch::DistanceRange, FragmentBody(shading)));
    }
    glUseProgram(program);
}

void QuadPainter::ReserveIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    // Rounding up to a power of two keeps a slowly growing batch from rebuilding the buffer each
    // frame: 3000 quads make room for 4096.
    _indexedQuads = std::max<std::size_t>(std::bit_ceil(quads), 2048);
    std::vector<GLuint> indices;
    indices.reserve(_indexedQuads * 6);
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6 and 4,
        // 6, 7.
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace Engine
