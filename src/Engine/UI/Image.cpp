/*
 * Draws a sprite or a plain colour into a rectangle by adding quads to the batch. DrawnRect
 * settles the area from bleed and aspect, and both drawing paths start from it. With an enabled
 * Gradient on the object, DrawGradient cuts the quads into strips and colours each corner;
 * otherwise Draw adds the sprite or rectangle whole.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/QuadBatch.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Gradient.h"

namespace Engine {
namespace {

// The strip of an upright quad between two fractions of one axis.
Quad Strip(const Quad& quad, int axis, float from, float to) {
    // Positions and texture coordinates are cut at the same fractions, which keeps the texture in
    // place. From 0.25 to 0.5 of a side running 0 to 100 gives 25 to 50.
    const auto cut = [&](Rect whole) {
        Rect part = whole;
        part.min[axis] = glm::mix(whole.min[axis], whole.max[axis], from);
        part.max[axis] = glm::mix(whole.min[axis], whole.max[axis], to);
        return part;
    };
    return Quad::Of(cut({quad.corners[0], quad.corners[2]}), cut(quad.uv));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

Rect Image::DrawnRect() const {
    const Rect own = GetRect().LocalRect();
    const Rect area{own.min - bleed, own.max + bleed};
    if (!preserveAspect || !sprite) return area;
    const Vec2 ratio = area.Size() / sprite->size;
    // The smaller ratio wins, so the sprite fits both ways. A 50 by 50 sprite in a 200 by 100 area
    // has ratios 4 and 2, and is drawn 100 by 100 in the middle.
    const Vec2 half = sprite->size * std::min(ratio.x, ratio.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

void Image::Draw(QuadBatch& batch) {
    const Rect area = DrawnRect();
    if (color.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (const auto* gradient = RunningComponent<Gradient>(Owner())) {
        DrawGradient(batch, *gradient);
    } else if (sprite) {
        batch.AddSprite(*sprite, area, color, borderScale);
    } else {
        batch.AddRect(area, color);
    }
}

void Image::DrawGradient(QuadBatch& batch, const Gradient& gradient) const {
    const Rect area = DrawnRect();
    SpriteQuads pieces{.quads = {sprite ? sprite->Stretch(area) : Quad::Of(area)}, .count = 1};
    // Slicing needs both a border and a scale other than 0; otherwise the single stretched piece
    // stays.
    if (sprite && sprite->HasBorder() && borderScale != 0) pieces = sprite->Slice(area, borderScale);

    // An offset or linear mixing bends the ramp, which vertex colours can follow only in short runs.
    constexpr int Strips = 16;
    const int axis = gradient.direction == Gradient::Direction::Horizontal ? 0 : 1;
    for (const Quad& piece : pieces) {
        // Rect style measures against the rectangle without the bleed. Corners in the bleed then
        // get fractions outside 0 to 1, which At clamps once the offset is taken off.
        Rect span = gradient.style == Gradient::Style::Rect ? GetRect().LocalRect() : area;
        if (gradient.style == Gradient::Style::Split) span = {piece.corners[0], piece.corners[2]};
        // Guards the division below against a piece with no length.
        if (span.Size()[axis] <= 0) continue;

        for (int step = 0; step < Strips; ++step) {
            Quad strip = Strip(piece, axis, static_cast<float>(step) / Strips, static_cast<float>(step + 1) / Strips);
            for (std::size_t i = 0; i < strip.corners.size(); ++i) {
                const float fraction = (strip.corners[i][axis] - span.min[axis]) / span.Size()[axis];
                // Local y runs upwards, so a vertical fraction is turned round: the top edge, at
                // 1, asks for At(0), the first colour.
                strip.colors[i] = color * gradient.At(axis == 0 ? fraction : 1 - fraction);
            }
            batch.Add(strip, sprite ? sprite->texture.get() : nullptr);
        }
    }
}

void Image::Read(Field fields) {
    Graphic::Read(fields);
    fields("sprite", sprite);
    fields("borderScale", borderScale);
    fields("preserveAspect", preserveAspect);
    fields("bleed", bleed);
    fields("nativeSize", _startsAtNativeSize);
}

void Image::Awake() {
    // Must precede Graphic::Awake, which caches the rectangle. Otherwise the native size would be
    // given to the parent's rectangle instead of one of the image's own.
    if (_startsAtNativeSize && !GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    Graphic::Awake();
    if (_startsAtNativeSize) SetNativeSize();
}

}  // namespace Engine
