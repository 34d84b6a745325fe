// Photographs solids that are given as distance functions. The light is worked out apart from the colour, so that one
// exposure serves every colour of a nut.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "bake/AtlasWriter.h"

namespace Bake::Nuts {

using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

// A solid that stands around the y axis.
struct Solid {
    // Never more than the true distance to the surface; negative inside.
    std::function<float(Vec3)> distance;
    // Of a cylinder that holds it.
    float radius = 0;
    float bottom = 0;
    float top = 0;
};

// The light on what a pixel shows, or a part of it. All three are sums over the pixel's area.
struct Light {
    Light& operator+=(const Light& other);

    float coverage = 0;
    // At 1 a surface shows its own colour.
    float diffuse = 0;
    // White that is mirrored on top of that.
    float gloss = 0;
};

struct Exposure {
    struct Pixel {
        Light Whole() const;

        Light front;
        Light back;
    };

    // The middle of a pixel, as seen from the solid's origin with y up.
    Vec2 PointOf(int x, int y) const { return {view.min.x + x + 0.5f, view.max.y - y - 0.5f}; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    Engine::Rect view;
    int width = 0;
    int height = 0;
    // Rows from the top.
    std::vector<Pixel> pixels;
};

enum class Finish { Lacquer, Steel };

// A camera without perspective that looks down at the origin, and a key light at the upper left.
class Studio {
public:
    explicit Studio(float tiltDegrees);

    // The true height of what looks `seen` high.
    float TrueHeight(float seen) const { return seen / _up.y; }
    // How deep a level stretch looks.
    float SeenDepth(float depth) const { return depth * _up.z; }
    float SeenY(Vec3 point) const { return glm::dot(point, _up); }

    // One pixel to a unit of `view`, whose sides must be whole. The points of the surface for which `isBack` holds are
    // kept apart from the others.
    Exposure Expose(const Solid& solid, Finish finish, Engine::Rect view,
                    const std::function<bool(Vec3)>& isBack = {}) const;

private:
    std::optional<Vec3> Trace(const Solid& solid, Vec2 seen) const;
    Light Shade(const Solid& solid, Finish finish, Vec3 point) const;

    Vec3 _forward;
    Vec3 _up;
};

// A surface of `color` in that light: sRGB, premultiplied by the coverage.
Vec4 Develop(const Light& light, Engine::Color color);

// The picture of an exposure's size whose premultiplied pixels `paint` gives.
Picture Print(const Exposure& exposure, const std::function<Vec4(int x, int y)>& paint);

}  // namespace Bake::Nuts
