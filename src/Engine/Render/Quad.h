// The one shape that flat things are drawn with.
#pragma once

#include <array>

#include "Engine/Core/Math.h"

namespace Engine {

struct Quad {
    static Quad Of(Rect rect, Rect uv = {{0, 1}, {1, 0}}, Color color = {}) {
        return {{Vec3(rect.min, 0), {rect.min.x, rect.max.y, 0}, {rect.max, 0}, {rect.max.x, rect.min.y, 0}},
                uv,
                {color, color, color, color}};
    }

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> corners{};
    // `min` goes with the bottom left corner and `max` with the top right.
    Rect uv;
    // In the order of the corners.
    std::array<Color, 4> colors;
};

}  // namespace Engine
