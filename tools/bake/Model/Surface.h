// Triangles while they are being modelled, and what can be done to them. Any thread.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "Engine/Assets/MeshData.h"
#include "bake/Model/Script.h"

namespace Bake::Model {

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) / 2.f; }
};

// What a gradient or stripes run along: an axis, the distance from the y axis, or the angle around it.
enum class Along { X, Y, Z, Out, Around };

struct Coat {
    Paint paint;
    Along along = Along::Y;
    // How many stripes; 0 for one of each colour.
    int stripes = 0;
    // How far the borders between stripes wander.
    float wave = 0;
    float gloss = 0;
    float glow = 0;
};

struct Surface {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Color color;
        float gloss = 0;
        float glow = 0;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    // Winds the triangle to agree with its normals, and leaves it out if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Adds `columns` by `rows` vertices and the triangles between them.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertex);
    void Append(const Surface& other, const Mat4& transform);

    Bounds GetBounds() const;
    // Moves every point through a smooth function; the normals follow.
    void Deform(const std::function<Vec3(Vec3)>& move);
    // Gives each triangle a normal of its own.
    void Facet();
    void Apply(const Coat& coat);

    // With `eyes`, triangles that face none of them are kept only for their shadows.
    Engine::MeshData Pack(std::span<const Vec3> eyes = {}) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

private:
    // Cuts the triangles along the line where `side` is zero.
    void Split(const std::function<float(Vec3)>& side);
};

}  // namespace Bake::Model
