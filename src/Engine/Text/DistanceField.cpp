/*
 * Turns an anti-aliased picture into a signed distance field. The pixels that the edge crosses
 * first get a vector to it, two sweeps hand these vectors on to the rest, and MakeDistanceField
 * averages the signed lengths of each block of samples into one byte. The sweeps rely on the
 * seeds, so EdgeMap does all of this in its constructor and is only read afterwards.
 */
#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Far = 1e4f;

float Square(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

// For each pixel, the way to the nearest known point of the shape's edge.
class EdgeMap {
public:
    EdgeMap(std::span<const std::uint8_t> coverage, glm::ivec2 size) : _size(size), _ways(coverage.size(), Vec2(Far)) {
        Seed(coverage);
        Sweep(1);
        Sweep(-1);
    }

    float Distance(int index) const { return std::sqrt(Square(_ways[index])); }

private:
    // Where the edge crosses a pixel, the slope of the coverage gives its direction and the amount its distance.
    void Seed(std::span<const std::uint8_t> coverage) {
        const int row = _size.x;
        // The outermost pixels are left out, since the slope reads all eight neighbours; they get
        // their vectors from the sweeps.
        for (int y = 1; y < _size.y - 1; ++y) {
            for (int x = 1; x < _size.x - 1; ++x) {
                const std::uint8_t* at = &coverage[y * row + x];
                const bool besideEmpty = !at[-1] || !at[1] || !at[-row] || !at[row];
                // A full pixel beside an empty one has the edge on its border, so it is seeded
                // too: at 255 the vector is half a pixel long and points down the slope, towards
                // the empty side.
                if (*at == 0 || (*at == 255 && !besideEmpty)) continue;
                const int rising = at[row + 1] - at[-row - 1];
                const int falling = at[1 - row] - at[row - 1];
                const Vec2 slope(rising + falling + 2 * (at[1] - at[-1]), rising - falling + 2 * (at[row] - at[-row]));
                if (slope != Vec2(0)) _ways[y * row + x] = slope * ((0.5f - *at / 255.f) / std::sqrt(Square(slope)));
            }
        }
    }

    // Hands the nearest points on from row to row, and both ways along each.
    void Sweep(int down) {
        for (int y = down > 0 ? 1 : _size.y - 2; y >= 0 && y < _size.y; y += down) {
            for (int x = 0; x < _size.x; ++x) {
                Offer(x, y, 0, -down);
                if (x > 0) Offer(x, y, -1, 0);
            }
            for (int x = _size.x - 2; x >= 0; --x) Offer(x, y, 1, 0);
        }
    }

    void Offer(int x, int y, int stepX, int stepY) {
        // With a neighbour one to the left whose vector is (-0.25, 0), the edge point is (-1.25,
        // 0) from here.
        const Vec2 through = _ways[(y + stepY) * _size.x + x + stepX] + Vec2(stepX, stepY);
        Vec2& way = _ways[y * _size.x + x];
        if (Square(through) < Square(way)) way = through;
    }

    glm::ivec2 _size;
    std::vector<Vec2> _ways;
};

}  // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, float range) {
    constexpr int n = FieldOversampling;
    const EdgeMap edges(coverage, size * n);
    std::vector<std::uint8_t> field(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float sum = 0;
            for (int sample = 0; sample < n * n; ++sample) {
                const int index = (y * n + sample / n) * size.x * n + x * n + sample % n;
                sum += coverage[index] > 127 ? edges.Distance(index) : -edges.Distance(index);
            }
            const float texels = sum / (n * n) / n;
            // Two fine pixels inside make one texel; with a range of 8 that is 0.5 + 1 / 8 =
            // 0.625, stored as 159.
            field[y * size.x + x] = static_cast<std::uint8_t>(std::clamp(0.5f + texels / range, 0.f, 1.f) * 255 + 0.5f);
        }
    }
    return field;
}

}  // namespace Engine
