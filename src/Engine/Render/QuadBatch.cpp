/*
 * Collects quads for one view as clip space vertices and groups them into commands. Begin resets
 * everything, after which the Add calls transform, tint and cull their quads under the current
 * transform, material and clip. Nearly all of them go through Append; AddLine builds its own
 * vertices. Both end in Extend, which lengthens the last command or starts a new one, so the order
 * of drawing is the order of adding.
 */
#include "Engine/Render/QuadBatch.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

constexpr Rect WholeScreen{{-1, -1}, {1, 1}};

std::array<std::uint8_t, 4> Pack(Color color, const Material* material) {
    Vec4 value = color.ToVec4();
    if (material) {
        const Vec3 brightness(glm::dot(Vec3(value), {0.299f, 0.587f, 0.114f}));
        value = Vec4(glm::mix(Vec3(value), brightness, material->grey), value.a) * material->color.ToVec4();
    }
    value = glm::clamp(value, 0.f, 1.f);
    // Premultiplied colour that covers nothing adds its light, so one blend mode serves both kinds.
    const float cover = material ? 1 - material->additive : 1;
    // Adding a half rounds to the nearest byte. White at half alpha gives 128 in all four; fully
    // additive, it gives 128 for the colours and 0 for alpha.
    const glm::u8vec4 bytes(Vec4(Vec3(value), cover) * value.a * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

bool IsOutside(const std::array<Vec4, 4>& points, Rect clip) {
    for (int axis = 0; axis < 2; ++axis) {
        // Comparing with the edge times w avoids a division by w. All four points must be beyond
        // the same edge, so some quads past a corner of the clip are still kept.
        if (std::ranges::all_of(points, [&](Vec4 p) { return p[axis] <= clip.min[axis] * p.w; })) return true;
        if (std::ranges::all_of(points, [&](Vec4 p) { return p[axis] >= clip.max[axis] * p.w; })) return true;
    }
    return false;
}

}  // namespace

View View::OfScreen() {
    const Vec2 size = Screen::Get().Size();
    return {.viewProjection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -1e5f, 1e5f)};
}

View View::Of(const Camera& camera) {
    const Transform& pose = camera.GetTransform();
    return {&camera, camera.ProjectionMatrix() * camera.ViewMatrix(), pose.Position(), pose.Rotation()};
}

void QuadBatch::Begin(const View& view) {
    // Must come before SetTransform, which multiplies by this view's matrix.
    _view = view;
    _vertices.clear();
    _commands.clear();
    _clips.assign(1, WholeScreen);
    SetTransform(Mat4(1));
    tint = {};
    material = nullptr;
}

void QuadBatch::SetTransform(const Mat4& transform) {
    _transform = transform;
    _toClip = _view.viewProjection * transform;
}

void QuadBatch::Add(const Quad& quad, const Texture* texture) {
    const float grey = material ? material->grey : 0;
    // Pack greys only the vertex colour, so a textured quad also hands the amount on with a
    // shading of its own.
    Append(quad, texture, !texture ? Shading::Flat : grey > 0 ? Shading::Grey : Shading::Textured, {grey, 0});
}

void QuadBatch::AddRect(Rect rect, Color color) {
    // Drops empty rectangles, such as the strips of AddWithHole when the hole touches an edge.
    if (rect.min.x != rect.max.x && rect.min.y != rect.max.y) Add(Quad::Of(rect, {}, color));
}

void QuadBatch::AddSprite(const Sprite& sprite, Rect rect, Color color, float borderScale) {
    if (borderScale == 0 || !sprite.HasBorder()) return Add(sprite.Stretch(rect, color), sprite.texture.get());
    for (const Quad& quad : sprite.Slice(rect, borderScale, color)) Add(quad, sprite.texture.get());
}

void QuadBatch::AddWithHole(Rect area, Color color, const Sprite* shape, Rect hole, float borderScale) {
    // Cuts off whatever part of the shape reaches beyond the area.
    PushClip(area);
    SpriteQuads quads = shape ? shape->Slice(hole, borderScale, color) : SpriteQuads{};
    for (const Quad& quad : quads) Append(quad, shape->texture.get(), Shading::Hole, {});
    // A trimmed sprite covers less than the hole.
    if (quads.count > 0) hole = {quads.begin()->corners[0], (quads.end() - 1)->corners[2]};

    const Vec2 low = glm::clamp(hole.min, area.min, area.max);
    // Clamping from low keeps the hole from turning inside out. If it lies wholly to the right of
    // the area, both x values become the right edge and the strips fill the area.
    const Vec2 high = glm::clamp(hole.max, low, area.max);
    AddRect({area.min, {area.max.x, low.y}}, color);
    AddRect({{area.min.x, low.y}, {low.x, high.y}}, color);
    AddRect({{high.x, low.y}, {area.max.x, high.y}}, color);
    AddRect({{area.min.x, high.y}, area.max}, color);
    PopClip();
}

void QuadBatch::AddDistanceField(const Quad& quad, const Texture& field, float edge, float softness) {
    Append(quad, &field, Shading::Distance, {edge, softness});
}

void QuadBatch::AddLine(Vec3 from, Vec3 to, Color color, float pixels) {
    const Vec4 start = _view.viewProjection * Vec4(from, 1);
    const Vec4 end = _view.viewProjection * Vec4(to, 1);
    // An end at or behind the camera has no usable place on the screen, so the whole line is left
    // out.
    if (start.w <= 0 || end.w <= 0) return;
    const Vec2 screen = Screen::Get().Size();
    const Vec2 along = (Vec2(end) / end.w - Vec2(start) / start.w) * screen;
    if (along == Vec2(0)) return;

    // The screen is 2 wide in these units, so a 3 pixel line gets 1.5 pixels on each side.
    // Multiplying by w below cancels the perspective division and keeps the width even.
    const Vec4 aside(glm::normalize(Vec2(-along.y, along.x)) * pixels / screen, 0, 0);
    for (const Vec4 corner :
         {start - aside * start.w, start + aside * start.w, end + aside * end.w, end - aside * end.w}) {
        _vertices.push_back({corner, {}, Pack(color * tint, nullptr), {}});
    }
    Extend(nullptr, Shading::Flat);
}

void QuadBatch::PushClip(Rect rect) {
    // Takes the box around the projected corners, so a turned rectangle clips to more than its own
    // shape.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 corner : Quad::Of(rect).corners) {
        const Vec4 point = _toClip * Vec4(corner, 1);
        seen = {glm::min(seen.min, Vec2(point) / point.w), glm::max(seen.max, Vec2(point) / point.w)};
    }
    const Rect outer = _clips.back();
    // A clip can only shrink the one around it; a rectangle wholly outside collapses to no area.
    _clips.push_back({glm::clamp(seen.min, outer.min, outer.max), glm::clamp(seen.max, outer.min, outer.max)});
}

void QuadBatch::PopClip() {
    // The whole screen stays at the bottom, so there is a current clip even after one pop too
    // many.
    if (_clips.size() > 1) _clips.pop_back();
}

void QuadBatch::Append(const Quad& quad, const Texture* texture, Shading shading, Vec2 parameters) {
    if (std::ranges::all_of(quad.colors, [&](Color color) { return color.a * tint.a <= 0; })) return;
    std::array<Vec4, 4> points;
    std::ranges::transform(quad.corners, points.begin(), [&](Vec3 corner) { return _toClip * Vec4(corner, 1); });
    if (IsOutside(points, _clips.back())) return;

    const std::array uvs{quad.uv.min, Vec2(quad.uv.min.x, quad.uv.max.y), quad.uv.max,
                         Vec2(quad.uv.max.x, quad.uv.min.y)};
    for (int i = 0; i < 4; ++i) {
        _vertices.push_back({points[i], uvs[i], Pack(quad.colors[i] * tint, material), parameters});
    }
    Extend(texture, shading);
}

void QuadBatch::Extend(const Texture* texture, Shading shading) {
    if (!_commands.empty()) {
        Command& last = _commands.back();
        // Only the last command is compared, since joining an earlier one would change what lies
        // on top.
        if (last.texture == texture && last.shading == shading && last.clip == _clips.back()) {
            ++last.quadCount;
            return;
        }
    }
    // The four vertices are already in, hence the -1: after 12 vertices the new quad is number 2.
    _commands.push_back({texture, shading, _clips.back(), static_cast<int>(_vertices.size() / 4) - 1, 1});
}

}  // namespace Engine
