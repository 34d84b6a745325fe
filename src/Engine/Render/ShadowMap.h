// How far light gets along one direction, blurred so that a single texture look-up gives a soft shadow. Any thread.
//
// It is drawn by the processor. The maps are small and hardly anything in them moves, which makes this far cheaper than
// a second pass and a many-tap filter would be on a software rasteriser.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Assets/MeshData.h"

namespace Engine {

class ShadowMap {
public:
    enum class Layer { Kept, Passing };

    // `size` texels across; `blurs` passes, each of which spreads an edge by two texels.
    ShadowMap(int size, int blurs) : _size(size), _blurs(blurs) {}

    // Empties the map, and makes it cover a ball, for light that travels along `direction`.
    void Aim(Vec3 direction, Vec3 center, float radius);
    // All that is kept must be added before anything passing.
    void Add(const MeshData& mesh, const Mat4& transform, Layer layer);
    // Makes the texels of both layers, and forgets the passing one.
    void Resolve();

    int Size() const { return _size; }
    // To x and y from 0 to 1 across the map, and z the distance along the light.
    const Mat4& Projection() const { return _projection; }
    // Pairs of half floats: the mean of the depths around a texel, and their standard deviation.
    std::span<const std::uint16_t> Texels() const { return _texels; }

private:
    void Fill(std::vector<float>& depths, Vec3 a, Vec3 b, Vec3 c) const;
    void Blur(std::vector<float>& values);

    int _size;
    int _blurs;
    Mat4 _projection{1};
    std::vector<float> _kept;
    // Empty until something passing is added, and then a copy of the kept depths to draw over.
    std::vector<float> _all;
    std::vector<float> _means, _squares, _scratch;
    std::vector<Vec3> _projected;
    std::vector<std::uint16_t> _texels;
};

}  // namespace Engine
