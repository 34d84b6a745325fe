/*
 * Rasterises meshes into depth maps as seen along a light, then turns the depths into blurred
 * means and deviations. Aim comes first, as it sets the projection and clears the depths; Add then
 * fills them, and Resolve makes the texels. The kept depths outlive Resolve, so that a later round
 * needs to add only the passing meshes.
 */
#include "Engine/Render/ShadowMap.h"

#include <algorithm>
#include <bit>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Only for numbers that are positive and in range, which lets the loop be vectorised.
std::uint16_t ToHalf(float value) {
    // Moves the exponent's bias from 127 to 15, and adds half of the lowest bit that stays, to
    // round. 1.0 is 0x3F800000 and becomes 0x3C00.
    return static_cast<std::uint16_t>((std::bit_cast<std::uint32_t>(value) - (112u << 23) + 0x1000) >> 13);
}

// Weighs five neighbours by 1, 2, 3, 2, 1. A step of 1 blurs along rows, and a step of the map's
// width along columns. The ends lack neighbours and are copied.
void Smear(const float* __restrict from, float* __restrict to, int count, int step) {
    std::copy_n(from, 2 * step, to);
    for (int i = 2 * step; i < count - 2 * step; ++i) {
        to[i] =
            (from[i - 2 * step] + from[i + 2 * step] + 2 * (from[i - step] + from[i + step]) + 3 * from[i]) * (1.f / 9);
    }
    std::copy_n(from + count - 2 * step, 2 * step, to + count - 2 * step);
}

}  // namespace

void ShadowMap::Aim(Vec3 direction, Vec3 center, float radius) {
    // The up vector must not be parallel to the light, or the view matrix would be undefined.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // Depth is 0 where light enters the ball and twice the radius where it leaves: with a radius
    // of 5, the centre lies at 5.
    _projection = glm::translate(Mat4(1), {0.5f, 0.5f, radius}) *
                  glm::scale(Mat4(1), {0.5f / radius, 0.5f / radius, 1}) *
                  glm::lookAtLH(center, center + direction, up);
    _kept.assign(_size * _size, 2 * radius);
    _all.clear();
}

void ShadowMap::Add(const MeshData& mesh, const Mat4& transform, Layer layer) {
    // A kept mesh added after this copy would be missing from the result, since Resolve then reads
    // only the copy.
    if (layer == Layer::Passing && _all.empty()) _all = _kept;
    const Mat4 toTexels = glm::scale(Mat4(1), Vec3(_size, _size, 1)) * _projection * transform;
    _projected.clear();
    for (const auto& vertex : mesh.vertices) _projected.emplace_back(toTexels * Vec4(vertex.position, 1));

    // A mirroring transform reverses the winding, so the last two corners trade places to undo
    // that.
    const int mirrored = glm::determinant(transform) < 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Fill(layer == Layer::Kept ? _kept : _all, _projected[mesh.indices[i]],
             _projected[mesh.indices[i + 2 - mirrored]], _projected[mesh.indices[i + 1 + mirrored]]);
    }
}

// Draws an anticlockwise triangle, and no other.
void ShadowMap::Fill(std::vector<float>& depths, Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 ab = b - a, ac = c - a;
    const float area = ab.x * ac.y - ab.y * ac.x;
    // Twice the triangle's area, negative when it is clockwise. Written this way round, the test
    // also rejects NaN.
    if (!(area > 1e-6f)) return;
    // The texels whose centres lie within its bounds.
    const auto texel = [&](Vec2 point) { return glm::ivec2(glm::clamp(point + 0.5f, 0.f, static_cast<float>(_size))); };
    // The end is exclusive: bounds from 2.3 to 4.6 give texels 2, 3 and 4, with centres at 2.5,
    // 3.5 and 4.5.
    const glm::ivec2 first = texel(glm::min(a, glm::min(b, c))), end = texel(glm::max(a, glm::max(b, c)));
    const Vec2 toB = Vec2(ac.y, -ac.x) / area, toC = Vec2(-ab.y, ab.x) / area;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 offset(x + 0.5f - a.x, y + 0.5f - a.y);
            const float u = glm::dot(offset, toB), v = glm::dot(offset, toC);
            // The small tolerance keeps a centre on the edge between two triangles from being
            // missed by both.
            if (std::min({u, v, 1 - u - v}) < -1e-4f) continue;
            float& depth = depths[y * _size + x];
            depth = std::min(depth, a.z + u * ab.z + v * ac.z);
        }
    }
}

// Rows run into each other at the sides, where the map is empty anyway.
void ShadowMap::Blur(std::vector<float>& values) {
    _scratch.resize(values.size());
    for (int pass = 0; pass < _blurs; ++pass) {
        Smear(values.data(), _scratch.data(), _size * _size, 1);
        Smear(_scratch.data(), values.data(), _size * _size, _size);
    }
}

void ShadowMap::Resolve() {
    _means = _all.empty() ? _kept : _all;
    _all.clear();
    const std::size_t count = _means.size();
    _squares.resize(count);
    // The variance is the mean of the squares less the square of the mean: depths 4 and 6 give 26
    // - 25 = 1.
    std::ranges::transform(_means, _squares.begin(), [](float depth) { return depth * depth; });
    Blur(_means);
    Blur(_squares);

    // Keeps both values inside the range that ToHalf can take, also when rounding makes the
    // variance slightly negative.
    constexpr float Least = 1e-4f;
    _texels.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        _texels[2 * i] = ToHalf(std::max(_means[i], Least));
        _texels[2 * i + 1] = ToHalf(std::sqrt(std::max(_squares[i] - _means[i] * _means[i], Least)));
    }
}

}  // namespace Engine
