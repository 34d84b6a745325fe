/*
 * Builds triangle surfaces, reshapes and paints them, and packs them for the engine. Triangles are
 * index triples into one vertex list, and their winding tells which side is out: AddTriangle sets
 * it, Append turns it over for mirrored copies, and Pack reads it to find what the eyes can't see.
 * Apply first cuts the triangles where colours meet, through Split, and then colours the vertices
 * by their Progress along the coat. It goes by the positions at that moment, so a later Deform
 * carries the colours along.
 */
#include "bake/Model/Surface.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace Bake::Model {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// A vector too short to have a direction becomes straight up, where dividing by its length could
// give NaN.
Vec3 Unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0, 1, 0);
}

// Its length is twice the triangle's area, and it points to the side from which the corners run
// counterclockwise.
Vec3 AreaNormal(const Surface& surface, const Surface::Triangle& triangle) {
    const Vec3 a = surface.vertices[triangle[0]].position;
    return glm::cross(surface.vertices[triangle[1]].position - a, surface.vertices[triangle[2]].position - a);
}

// Takes normals along with a linear map, also one that flattens.
glm::mat3 Cofactors(const glm::mat3& m) {
    // This is the inverse transpose times the determinant, without the division that fails when
    // the determinant is 0. Scaling x by 2 gives the diagonal (1, 2, 2), and Unit then corrects
    // the length.
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

// Where a point is along a coat: from 0 to 1 over the surface.
std::function<float(Vec3)> Progress(const Surface& surface, const Coat& coat) {
    // The angle is between -0.5 and 0.5 turns, and fract brings it into 0 to 1: towards -z, -0.25
    // becomes 0.75.
    if (coat.along == Along::Around) return [](Vec3 p) { return glm::fract(std::atan2(p.z, p.x) / Turn); };
    const auto measure = [along = coat.along](Vec3 p) {
        return along == Along::Out ? std::hypot(p.x, p.z) : p[static_cast<int>(along)];
    };
    Bounds range;
    // The measure fills all three components, so Bounds serves as a plain range of which x is
    // enough.
    for (const auto& vertex : surface.vertices) range.Add(Vec3(measure(vertex.position)));
    // Captured by value, the range stays as it is while Split adds vertices. The wander shifts a
    // point by up to `wave` units either way, so results can leave 0 to 1, and the least size
    // keeps a flat surface from dividing by 0.
    return [=, wave = coat.wave](Vec3 p) {
        const float wander = wave * (std::sin(p.x * 2.3f + p.z * 0.7f) + std::sin(p.z * 2.9f - p.x * 1.1f + 1)) / 2;
        return (measure(p) + wander - range.min.x) / std::max(range.Size().x, 1e-6f);
    };
}

}  // namespace

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 normal = AreaNormal(*this, {a, b, c});
    if (glm::length(normal) < 1e-7f) return;
    // The corners' normals decide which side is out, so they must be set before this call.
    const bool agrees = glm::dot(normal, vertices[a].normal + vertices[b].normal + vertices[c].normal) >= 0;
    triangles.push_back(agrees ? Triangle{a, b, c} : Triangle{a, c, b});
}

// Goes row by row, so the left neighbour is 1 back and the one in the previous row `columns` back.
// With 3 columns, vertex 4 closes the triangles 4, 3, 0 and 4, 0, 1.
void Surface::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& vertex) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(vertex(column, row));
            if (row == 0 || column == 0) continue;
            AddTriangle(here, here - 1, here - columns - 1);
            AddTriangle(here, here - columns - 1, here - columns);
        }
    }
}

// `other` must be another surface, since this one's lists grow while that one's are read.
void Surface::Append(const Surface& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const bool mirrored = glm::determinant(transform) < 0;
    // A mirroring transform has a negative determinant, which would turn the cofactor normals
    // inwards. The sign undoes that, and swapping two corners below does the same for the winding.
    const glm::mat3 normals = Cofactors(transform) * (mirrored ? -1.f : 1.f);
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Unit(normals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (const auto& [a, b, c] : other.triangles) {
        triangles.push_back({first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
    }
}

// Without vertices the bounds stay inside out, with min above max.
Bounds Surface::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

void Surface::Deform(const std::function<Vec3(Vec3)>& move) {
    constexpr float Step = 0.002f;
    for (Vertex& vertex : vertices) {
        const Vec3 moved = move(vertex.position);
        glm::mat3 slopes(Step);
        // Each column starts as a small step along its axis and is replaced by the slope measured
        // over that step. `move` thus runs four times for each vertex, and the old position has to
        // last until the loop is done.
        for (int axis = 0; axis < 3; ++axis) slopes[axis] = (move(vertex.position + slopes[axis]) - moved) / Step;
        vertex.position = moved;
        vertex.normal = Unit(Cofactors(slopes) * vertex.normal);
    }
}

void Surface::Facet() {
    std::vector<Vertex> separate;
    for (Triangle& triangle : triangles) {
        // Taken before the loop below redirects the triangle's indices, which from then on count
        // in `separate`.
        const Vec3 normal = Unit(AreaNormal(*this, triangle));
        for (std::uint32_t& index : triangle) {
            separate.push_back(vertices[index]);
            separate.back().normal = normal;
            index = static_cast<std::uint32_t>(separate.size() - 1);
        }
    }
    vertices = std::move(separate);
}

void Surface::Split(const std::function<float(Vec3)>& side) {
    std::vector<float> sides;
    for (const Vertex& vertex : vertices) {
        const float distance = side(vertex.position);
        // Vertices almost on the line count as on it, which avoids sliver triangles beside the
        // cut.
        sides.push_back(std::abs(distance) < 1e-4f ? 0 : distance);
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> crossings;
    const auto crossing = [&](std::uint32_t a, std::uint32_t b) {
        // Neighbouring triangles walk their common edge in opposite directions. Putting the
        // negative end first gives both the same key, so they share one new vertex and no crack
        // opens.
        if (sides[a] > sides[b]) std::swap(a, b);
        const auto [found, added] = crossings.try_emplace({a, b}, vertices.size());
        if (added) {
            // The share of the way from a to b where `side` reaches 0: sides of -1 and 3 give
            // 0.25.
            const float t = sides[a] / (sides[a] - sides[b]);
            vertices.push_back({glm::mix(vertices[a].position, vertices[b].position, t),
                                Unit(glm::mix(vertices[a].normal, vertices[b].normal, t))});
        }
        return found->second;
    };

    for (const Triangle& triangle : std::exchange(triangles, {})) {
        const auto [low, high] = std::minmax({sides[triangle[0]], sides[triangle[1]], sides[triangle[2]]});
        if (low >= 0 || high <= 0) {
            triangles.push_back(triangle);
            continue;
        }
        // Collects the polygon on each side of the line, with corners on the line going to both.
        // Sides of -1, 1 and 1 leave a triangle on the negative side and a quad on the positive
        // one, which the fan below splits in two, keeping the winding.
        for (const float sign : {-1.f, 1.f}) {
            std::vector<std::uint32_t> piece;
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t a = triangle[corner], b = triangle[(corner + 1) % 3];
                if (sides[a] * sign >= 0) piece.push_back(a);
                if (sides[a] * sides[b] < 0) piece.push_back(crossing(a, b));
            }
            for (std::size_t i = 2; i < piece.size(); ++i) triangles.push_back({piece[0], piece[i - 1], piece[i]});
        }
    }
}

void Surface::Apply(const Coat& coat) {
    const auto& colors = coat.paint.colors;
    const int count = static_cast<int>(colors.size());
    // A gradient has one band fewer than colours: three colours make two bands, with a border at
    // 0.5. The paint needs at least one colour.
    const int bands = !coat.paint.striped ? count - 1 : coat.stripes > 0 ? coat.stripes : count;
    const auto progress = Progress(*this, coat);
    for (int band = 1; band < bands; ++band) {
        const float border = static_cast<float>(band) / bands;
        if (coat.along == Along::Around) {
            // A plane through the y axis, because progress around it jumps from 1 back to 0 and
            // can't be cut at reliably. The plane also cuts the opposite half, which adds
            // triangles but changes no colours.
            Split([&](Vec3 p) { return p.z * std::cos(border * Turn) - p.x * std::sin(border * Turn); });
        } else {
            Split([&](Vec3 p) { return progress(p) - border; });
        }
    }

    if (coat.paint.striped) {
        // A vertex on a border becomes two, one of each colour.
        std::map<std::pair<std::uint32_t, int>, std::uint32_t> copies;
        const std::vector<Vertex> shared = std::exchange(vertices, {});
        for (Triangle& triangle : triangles) {
            const auto& [a, b, c] = triangle;
            // Around the axis, the summed corners point the same way as the triangle's centre.
            // Averaging angles would fail at the seam: 0.98, 0.02 and 0.02 would give 0.34.
            const float middle =
                coat.along == Along::Around
                    ? progress(shared[a].position + shared[b].position + shared[c].position)
                    : (progress(shared[a].position) + progress(shared[b].position) + progress(shared[c].position)) / 3;
            // Clamped because the wander can lead past either end. With 4 stripes of 2 colours, a
            // middle of 0.6 falls in band 2, which takes colour 0 again.
            const int band = std::clamp(static_cast<int>(middle * bands), 0, bands - 1);
            for (std::uint32_t& index : triangle) {
                const auto [found, added] = copies.try_emplace({index, band}, vertices.size());
                if (added) vertices.push_back({shared[index].position, shared[index].normal, colors[band % count]});
                index = found->second;
            }
        }
    } else {
        for (Vertex& vertex : vertices) {
            // With three colours, 0.75 becomes 1.5, halfway from colour 1 to colour 2. The cuts
            // made above put vertices on the inner colours, which large triangles would otherwise
            // blend past.
            const float at = std::clamp(progress(vertex.position), 0.f, 1.f) * bands;
            const int band = static_cast<int>(at);
            vertex.color = Lerp(colors[band], colors[std::min(band + 1, bands)], at - band);
        }
    }
    for (Vertex& vertex : vertices) vertex.gloss = coat.gloss, vertex.glow = coat.glow;
}

Engine::MeshData Surface::Pack(std::span<const Vec3> eyes) const {
    std::vector<Triangle> ordered, unseen;
    for (const Triangle& triangle : triangles) {
        const auto faces = [&](Vec3 eye) {
            return glm::dot(AreaNormal(*this, triangle), eye - vertices[triangle[0]].position) > 0;
        };
        (eyes.empty() || std::ranges::any_of(eyes, faces) ? ordered : unseen).push_back(triangle);
    }
    // Counted before the unseen triangles join at the end, so the drawn ones are a prefix of the
    // indices.
    Engine::MeshData mesh{.drawnIndices = static_cast<std::uint32_t>(3 * ordered.size())};
    ordered.insert(ordered.end(), unseen.begin(), unseen.end());

    // Neither conversion clamps, so values have to be within 0 to 1 here and -1 to 1 below.
    const auto unorm = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
    const auto snorm = [](float value) { return static_cast<std::int8_t>(std::lround(value * 127)); };
    // Vertices go in the order of their first use, which is what a vertex cache likes.
    std::vector<std::optional<std::uint32_t>> packed(vertices.size());
    // Vertices that no triangle uses are left out of the mesh.
    for (const Triangle& triangle : ordered) {
        for (const std::uint32_t index : triangle) {
            if (!packed[index]) {
                const auto& [position, normal, color, gloss, glow] = vertices[index];
                packed[index] = mesh.vertices.size();
                mesh.vertices.push_back({position,
                                         {snorm(normal.x), snorm(normal.y), snorm(normal.z)},
                                         snorm(gloss),
                                         {unorm(color.r), unorm(color.g), unorm(color.b)},
                                         unorm(glow)});
            }
            mesh.indices.push_back(*packed[index]);
        }
    }
    return mesh;
}

}  // namespace Bake::Model
