#include "bake/nuts/SkinBaker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/nuts/Shapes.h"

namespace Bake::Nuts {
namespace {

using Engine::Color;
using Engine::Rect;

// How far a back half reaches under its front half, so that no seam opens when they are scaled.
constexpr int Overlap = 4;
// How much larger the cover is than a nut, so that no fringe gives the colour away.
constexpr float CoverMargin = 1.5f;

constexpr Vec2 ShadowOffset(9, -8);
constexpr float ShadowBlur = 0.22f;
constexpr Color ShadowColor = Color::Hex(0x070A1E);

Vec4 Over(Vec4 top, Vec4 below) {
    return top + below * (1 - top.a);
}

Vec4 Ink(Color color, float alpha) {
    return Vec4(color.r, color.g, color.b, 1) * alpha;
}

// The share of a pixel that lies in a flat shape at that distance.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

Rect NutView(const Skin& skin, const Studio& studio) {
    const Vec2 half = glm::ceil(Vec2(skin.nut.radius, skin.nut.height / 2 + studio.SeenDepth(skin.nut.radius))) + 3.f;
    return {-half, half};
}

// The pixels of a back half.
std::vector<bool> BackArea(const Exposure& exposure) {
    std::vector<bool> area(exposure.pixels.size());
    for (int y = 0; y < exposure.height; ++y) {
        for (int x = 0; x < exposure.width; ++x) {
            if (exposure.At(x, y).back.coverage == 0) continue;
            for (int row = std::max(y - Overlap, 0); row <= std::min(y + Overlap, exposure.height - 1); ++row) {
                std::fill(area.begin() + row * exposure.width + std::max(x - Overlap, 0),
                          area.begin() + row * exposure.width + std::min(x + Overlap + 1, exposure.width), true);
            }
        }
    }
    return area;
}

void AddNuts(AtlasWriter& atlas, const Skin& skin, const Studio& studio) {
    // The back half is what the rod can hide: the far part of the top and of the hole. Far sides count as front, since
    // the bolt's base is drawn with the rod and must not cover them.
    const auto isBack = [&](Vec3 point) {
        const bool inHole = glm::length(Vec2(point.x, point.z)) < skin.nut.holeRadius + 2 * skin.nut.rounding;
        return point.z > 0 && (inHole || studio.SeenY(point) > skin.nut.height / 2);
    };

    for (int frame = 0; frame < skin.frames; ++frame) {
        const Solid nut = NutSolid(skin, studio, 60.f * frame / skin.frames);
        const Exposure exposure = studio.Expose(nut, Finish::Lacquer, NutView(skin, studio), isBack);
        const std::vector<bool> backArea = BackArea(exposure);
        for (const auto& [name, color] : skin.colors) {
            const auto back = [&](int x, int y) {
                return backArea[y * exposure.width + x] ? Develop(exposure.At(x, y).Whole(), color) : Vec4(0);
            };
            const auto front = [&](int x, int y) { return Develop(exposure.At(x, y).front, color); };
            atlas.Add(fmt::format("{}_FX_B_{:02}", name, frame), Print(exposure, back));
            atlas.Add(fmt::format("{}_FX_F_{:02}", name, frame), Print(exposure, front));
        }
    }
}

// A whole nut with a question mark. It is drawn over the bolt, so it has a gap where the rod passes.
void AddCover(AtlasWriter& atlas, const Skin& skin, const Studio& studio) {
    const Solid nut = NutSolid(skin, studio, 0);
    const Solid cover{[&](Vec3 point) { return nut.distance(point) - CoverMargin; }, nut.radius + CoverMargin,
                      nut.bottom - CoverMargin, nut.top + CoverMargin};
    const float gap = skin.bolt.rodRadius - skin.bolt.threadDepth;
    const auto isBehindRod = [&](Vec3 point) { return point.z > 0 && std::abs(point.x) < gap; };
    const Exposure exposure = studio.Expose(cover, Finish::Lacquer, NutView(skin, studio), isBehindRod);

    const Vec2 face(0, -studio.SeenDepth(std::cos(glm::radians(30.f)) * skin.nut.radius));
    const float size = 0.72f * skin.nut.height;
    const auto paint = [&](int x, int y) {
        const auto mark = [&](Vec2 shift) {
            return Coverage(QuestionMark((exposure.PointOf(x, y) - face - shift) / size) * size);
        };
        const Vec4 shadowed =
            Over(Ink(ShadowColor, 0.45f * mark({1, 0.5f})), Develop(exposure.At(x, y).front, skin.cover.color));
        return Over(Ink(skin.cover.markColor, mark({0, 2.5f})), shadowed);
    };
    atlas.Add("StaticMask", Print(exposure, paint));
}

// Its pivot is the lowest point of the base.
void AddBolt(AtlasWriter& atlas, const Skin& skin, const Studio& studio, int capacity) {
    const Solid bolt = BoltSolid(skin, studio, capacity);
    const Vec2 base(skin.bolt.baseRadius, studio.SeenDepth(skin.bolt.baseRadius));
    const Vec2 reach = glm::ceil(base * (1 + 2 * ShadowBlur) + glm::abs(ShadowOffset));
    const Rect view{-reach, {reach.x, std::ceil(studio.SeenY({0, bolt.top, skin.bolt.rodRadius})) + 2}};
    const Exposure exposure = studio.Expose(bolt, Finish::Steel, view);

    const auto paint = [&](int x, int y) {
        const Vec2 point = exposure.PointOf(x, y);
        const float cast =
            1 - glm::smoothstep(1 - ShadowBlur, 1 + ShadowBlur, glm::length((point - ShadowOffset) / base));
        const float contact = 1 - glm::smoothstep(0.9f, 1.08f, glm::length(point / base));
        const Vec4 shadow = Over(Ink(ShadowColor, 0.5f * contact), Ink(ShadowColor, 0.5f * cast));
        return Over(Develop(exposure.At(x, y).front, skin.bolt.color), shadow);
    };
    const Vec2 pivot = (Vec2(0, -std::round(base.y)) - view.min) / view.Size();
    atlas.Add(fmt::format("Bolt{}", capacity), Print(exposure, paint), {.pivot = pivot});
}

}  // namespace

void BakeSkin(Job& job) {
    Skin skin;
    Engine::Field::ReadDocument(job.ReadDocument(job.Source()), [&](Engine::Field root) { skin.Read(root); });
    const Studio studio(skin.tilt);

    AtlasWriter atlas;
    AddNuts(atlas, skin, studio);
    AddCover(atlas, skin, studio);
    for (const int capacity : skin.bolt.capacities) AddBolt(atlas, skin, studio, capacity);
    atlas.Write(job, job.Stem());
}

}  // namespace Bake::Nuts
