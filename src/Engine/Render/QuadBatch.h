// Collects a frame's quads in drawing order, and joins neighbours that share a texture, a shading and a clip into one
// draw call. It needs no graphics context, and keeps its memory from frame to frame. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Quad.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class Camera;

// What quads are seen through.
struct View {
    // The screen itself, where a world unit is a pixel.
    static View OfScreen();
    static View Of(const Camera& camera);

    // Null for the screen itself.
    const Camera* camera = nullptr;
    Mat4 viewProjection{1};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class QuadBatch {
public:
    // How many texels the values 0 to 1 of a distance field span.
    static constexpr float DistanceRange = 24;

    enum class Shading { Flat, Textured, Grey, Hole, Distance };

    struct Vertex {
        Vec4 position;  // In clip space.
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  // Premultiplied.
        Vec2 parameters;
    };

    // A run of quads that is one draw call.
    struct Command {
        const Texture* texture;
        Shading shading;
        Rect clip;  // From -1 to 1 across the screen.
        int firstQuad;
        int quadCount;
    };

    // Empties the batch and puts its settings back.
    void Begin(const View& view);
    const View& GetView() const { return _view; }

    // Without a texture the quad is filled with its colours. A texture must live until the frame is drawn.
    void Add(const Quad& quad, const Texture* texture = nullptr);
    void AddRect(Rect rect, Color color);
    // Nine-sliced when the sprite has a border and `borderScale`, the units per pixel of it, is not 0.
    void AddSprite(const Sprite& sprite, Rect rect, Color color = {}, float borderScale = 0);
    // Fills `area` except where `shape`, laid over `hole` as by AddSprite, is opaque. No shape leaves all of `hole`.
    void AddWithHole(Rect area, Color color, const Sprite* shape, Rect hole, float borderScale = 0);
    // Fills the part of a distance field that lies above `edge` (0 to 1), blurred over `softness` of the same scale.
    void AddDistanceField(const Quad& quad, const Texture& field, float edge, float softness);
    // Between two world points, whatever the transform.
    void AddLine(Vec3 from, Vec3 to, Color color, float pixels);

    // Until the matching pop, only what falls inside `rect` (under the transform as it is now) is drawn. Clips nest.
    void PushClip(Rect rect);
    void PopClip();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Command> Commands() const { return _commands; }

    // These apply to what is added next. From the quads' space to the world:
    void SetTransform(const Mat4& transform);
    const Mat4& GetTransform() const { return _transform; }
    // Multiplies every colour.
    Color tint;
    const Material* material = nullptr;

private:
    void Append(const Quad& quad, const Texture* texture, Shading shading, Vec2 parameters);
    void Extend(const Texture* texture, Shading shading);

    View _view;
    Mat4 _transform{1};
    Mat4 _toClip{1};
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<Command> _commands;
};

}  // namespace Engine
