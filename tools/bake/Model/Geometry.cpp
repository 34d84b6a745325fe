/*
 * Builds meshes from lines in two steps. Point lists become contours, whose points each hold a
 * position, an outward normal and the room there is to move inwards; Lathe and Extrude then lay
 * such a contour over a grid of vertices, while Sweep works from a path in space. Detail sets how
 * many pieces each curve gets, and Spline serves both flat outlines and paths. The room worked out
 * with a contour is what later lets Extrude inset it without folding. Nothing is shared between
 * calls, and bad shapes end in a ScriptError.
 */
#include "bake/Model/Geometry.h"

#include <algorithm>
#include <numbers>

namespace Bake::Model {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Positive when b turns anticlockwise from a, so it gives the turn's direction at a corner as well
// as twice a triangle's area.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// For an outline that runs anticlockwise this points outwards: (1, 0) gives (0, -1).
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

// The point `offset` places on: around a closed line, or no further than the ends of an open one.
template <class T>
const T& Neighbor(const std::vector<T>& points, int index, int offset, bool closed) {
    // Adding the count keeps the remainder from going negative at offset -1. The points must not
    // be empty.
    const int count = static_cast<int>(points.size());
    return points[closed ? (index + offset + count) % count : std::clamp(index + offset, 0, count - 1)];
}

// The check comes first because normalising a zero vector would spread NaN through the mesh.
template <class T>
T Heading(const T& from, const T& to) {
    if (glm::distance(from, to) < 1e-6f) throw ScriptError("two points in a row are the same");
    return glm::normalize(to - from);
}

// Fills an anticlockwise polygon by clipping ears. False when they run out, as they do where it crosses itself.
bool AddCap(Surface& surface, const std::vector<Vec2>& outline, float y, float normalY) {
    // Holds the vertices still to be covered, in outline order. Each clipped ear removes its tip,
    // so n points end as n - 2 triangles.
    std::vector<std::uint32_t> left;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Sharp corners have several points in one place, differing only in their normals. A cap
        // needs just one of them.
        if (glm::distance(outline[i], outline[(i + 1) % outline.size()]) < 1e-5f) continue;
        left.push_back(static_cast<std::uint32_t>(surface.vertices.size()));
        surface.vertices.push_back({{outline[i].x, y, outline[i].y}, {0, normalY, 0}});
    }
    const auto at = [&](std::uint32_t index) {
        return Vec2(surface.vertices[index].position.x, surface.vertices[index].position.z);
    };
    // The size is at least 2 after an erase, so the remainder stays defined. Counting refusals
    // since the last cut shows when a whole round has brought nothing.
    for (int i = 0, refused = 0; left.size() >= 3; i = (i + 1) % static_cast<int>(left.size())) {
        const std::uint32_t a = Neighbor(left, i, -1, true), b = left[i], c = Neighbor(left, i, 1, true);
        // Points on an edge count as inside too, and the corners themselves are left out by index.
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && Cross(at(b) - at(a), at(p) - at(a)) >= 0 &&
                   Cross(at(c) - at(b), at(p) - at(b)) >= 0 && Cross(at(a) - at(c), at(p) - at(c)) >= 0;
        };
        const bool ear = Cross(at(b) - at(a), at(c) - at(b)) > 1e-7f && std::ranges::none_of(left, inside);
        // A point on a straight line is no ear, but it may be cut off once a whole round has found
        // none. Taking it sooner would spend flat triangles while real ears remain.
        const bool straight = std::abs(Cross(at(b) - at(a), at(c) - at(b))) < 1e-6f;
        if (ear || (straight && refused > std::ssize(left))) {
            surface.AddTriangle(a, b, c);
            left.erase(left.begin() + i);
            // After a cut, corners refused before may have become ears, so the count starts again.
            refused = 0;
        } else if (++refused > 2 * std::ssize(left)) {
            // The vertices and triangles added so far stay in the surface, so the caller has to
            // drop it.
            return false;
        }
    }
    return true;
}

}  // namespace

// The result is even and lies between 6 and 64. A radius times scale of 1 gives 26 sides, and 4
// gives 52. The radius may be negative, as hollow corners have it.
int Detail::Segments(float radius) const {
    // The gap between a polygon and its circle stays the same on screen when sides go with the root of the radius:
    // under half a pixel at the home screen's scale, where more sides would only cost the rasteriser.
    return std::clamp(2 * static_cast<int>(std::lround(13 * std::sqrt(std::abs(radius) * scale))), 6, 64);
}

// A quarter turn at a radius times scale of 1 gives 0.9 * 26 / 4 + 0.4 = 6.25, so 6 steps. At
// least one is needed, since ArcContour divides by the number.
int Detail::Steps(float radius, float angle) const {
    return std::max(1, static_cast<int>(0.9f * Segments(radius) * std::abs(angle) / (2 * Pi) + 0.4f));
}

Contour ArcContour(Vec2 center, float radius, float fromAngle, float toAngle, int steps) {
    Contour arc;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(glm::mix(fromAngle, toAngle, static_cast<float>(step) / steps));
        // An outward arc can shrink as far as its centre, so its room is its radius. A hollow one,
        // with a negative radius, widens as it moves inwards and is not limited. With a radius of
        // 0 the points coincide and have no room at all.
        arc.push_back({center + radius * normal, normal, radius > 0 ? radius : radius < 0 ? 1e6f : 0});
    }
    return arc;
}

// Replaces each corner with an arc that touches both edges. A radius of 0 still gives at least two
// points on the corner, with normals turning from one edge to the next, which keeps the edge sharp
// in shading.
Contour RoundedContour(const std::vector<Vec2>& points, bool closed, float radius, Detail detail) {
    Contour contour;
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec2 before = Neighbor(points, i, -1, closed), here = points[i], after = Neighbor(points, i, 1, closed);
        // The ends of an open line have a single edge, so they take its normal and are not
        // rounded.
        if (!closed && (i == 0 || i == last)) {
            contour.push_back({here, RightOf(Heading(before, after))});
            continue;
        }
        const Vec2 in = Heading(before, here), out = Heading(here, after), normal = RightOf(in);
        // The signed turn: positive for a corner that bulges out, negative for a hollow one.
        const float bend = std::atan2(Cross(in, out), glm::dot(in, out));
        if (std::abs(bend) < 0.01f) {
            contour.push_back({here, normal});
            continue;
        }
        // The limit of 3.1 keeps the tangent finite where the line turns straight back.
        const float slope = std::tan(std::min(std::abs(bend), 3.1f) / 2);
        // An arc touches its edges at radius * slope from the corner. Half an edge is the most
        // that each corner may use, so two arcs never overlap. A right angle with radius 0.5
        // beside an edge of 0.6 gets a reach of 0.3, and so a radius of 0.3.
        const float reach = std::min({radius * slope, glm::distance(before, here) / 2, glm::distance(here, after) / 2});
        // Negative for a hollow corner, whose centre is outside.
        const float fitted = std::copysign(reach / slope, bend);
        const float start = std::atan2(normal.y, normal.x);
        std::ranges::copy(
            ArcContour(here - in * reach - normal * fitted, fitted, start, start + bend, detail.Steps(fitted, bend)),
            std::back_inserter(contour));
    }
    return contour;
}

Contour SmoothContour(const std::vector<Vec2>& points, bool closed, Detail detail) {
    std::vector<Vec3> knots;
    // Spline works in space, so the points go through it at z = 0.
    for (const Vec2 point : points) knots.emplace_back(point, 0);
    const std::vector<Vec3> curve = Spline(knots, closed, detail);
    Contour contour;
    for (int i = 0; i < std::ssize(curve); ++i) {
        const Vec2 before = Neighbor(curve, i, -1, closed), here = curve[i], after = Neighbor(curve, i, 1, closed);
        ContourPoint point{here, RightOf(Heading(before, after))};
        // Only where the line bulges is there a limit: the radius of the circle through the three
        // points. For (1, 0), (0, 1), (-1, 0) the sides multiply to 4 and the cross product is 2,
        // giving 4 / 4 = 1.
        if (const float area = Cross(here - before, after - here); area > 1e-7f) {
            point.room =
                glm::distance(before, here) * glm::distance(here, after) * glm::distance(before, after) / (2 * area);
        }
        // A profile that ends on the axis closes without a point or a dimple.
        if (!closed && here.x == 0) point.normal = {0, std::copysign(1.f, point.normal.y)};
        contour.push_back(point);
    }
    return contour;
}

Contour Subdivide(const Contour& contour, bool closed, float length) {
    Contour divided;
    for (int i = 0; i < std::ssize(contour); ++i) {
        const ContourPoint &from = contour[i], &to = Neighbor(contour, i, 1, closed);
        // An edge of 2.5 with a length of 1 gets three pieces. The last point of an open contour
        // is its own neighbour, so it has distance 0 and is added once. The length must be above
        // zero.
        const int steps = 1 + static_cast<int>(glm::distance(from.position, to.position) / length);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            divided.push_back({glm::mix(from.position, to.position, t),
                               glm::normalize(glm::mix(from.normal, to.normal, t)), glm::mix(from.room, to.room, t)});
        }
    }
    return divided;
}

// Each span adds its start but not its end, so joints appear once; the end of an open curve is
// added after the loop. A closed curve needs three points, as with two the neighbours on both
// sides coincide and Heading throws.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, bool closed, Detail detail) {
    std::vector<Vec3> curve;
    for (int i = 0; i < std::ssize(points) - (closed ? 0 : 1); ++i) {
        const Vec3 from = points[i], to = Neighbor(points, i, 1, closed);
        const float length = glm::distance(from, to);
        // Tangents as long as their own span cannot overshoot where the points are unevenly spaced.
        const Vec3 leaving = Heading(Neighbor(points, i, -1, closed), to) * length;
        const Vec3 arriving = Heading(from, Neighbor(points, i, 2, closed)) * length;
        // Measures how far the tangents lean away from the straight span. It is 0 on a straight
        // line, which then gets a single step.
        const float bend = (glm::distance(leaving, to - from) + glm::distance(arriving, to - from)) / length;
        const int steps = std::clamp(static_cast<int>(std::ceil(5 * std::sqrt(bend * length * detail.scale))), 1, 12);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A cubic Hermite curve: it passes through both points and has the given tangents
            // there.
            curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

Surface Lathe(const Contour& profile, int segments, float angle) {
    const int steps = std::max(2, static_cast<int>(std::lround(segments * angle / (2 * Pi))));
    Surface surface;
    // There is one column more than steps, so a full turn repeats its first column at the seam.
    // Half a turn of 24 segments has 12 steps and 13 columns.
    surface.AddGrid(steps + 1, static_cast<int>(profile.size()), [&](int column, int row) {
        const Vec2 out = Direction(angle * column / steps);
        const auto turned = [&](Vec2 flat) { return Vec3(flat.x * out.x, flat.y, flat.x * out.y); };
        return Surface::Vertex{turned(profile[row].position), turned(profile[row].normal)};
    });
    return surface;
}

Surface Extrude(const Contour& outline, float height, float bevel, int rows, Detail detail) {
    // The two rounded edges share the height, so neither may take more than half.
    bevel = std::min(bevel, height / 2);
    const int steps = detail.Steps(bevel, Pi / 2);
    // The wall's section, with x at 0 on the outline and negative inside it.
    Contour wall = ArcContour({-bevel, bevel}, bevel, -Pi / 2, 0, steps);
    // The arcs already supply the lowest and highest points of the straight wall, so only the
    // points between are added. With height 2, bevel 0.5 and 2 rows there is one, at 1.
    for (int row = 1; row < rows; ++row) wall.push_back({{0, bevel + (height - 2 * bevel) * row / rows}, {1, 0}});
    std::ranges::copy(ArcContour({-bevel, height - bevel}, bevel, 0, Pi / 2, steps), std::back_inserter(wall));

    // Where the room is less than the bevel, the whole movement is scaled to fit it. With room 0.1
    // and bevel 0.2, a move of 0.1 becomes 0.05, and the full bevel ends just at the limit.
    const auto inset = [&](const ContourPoint& point, float by) {
        return point.position - point.normal * (point.room < bevel ? by * point.room / bevel : by);
    };
    Surface surface;
    // The extra column comes back to the first outline point and closes the wall.
    surface.AddGrid(static_cast<int>(outline.size()) + 1, static_cast<int>(wall.size()), [&](int column, int row) {
        const ContourPoint &point = outline[column % outline.size()], &section = wall[row];
        const Vec2 position = inset(point, -section.position.x), normal = point.normal * section.normal.x;
        return Surface::Vertex{{position.x, section.position.y, position.y}, {normal.x, section.normal.y, normal.y}};
    });
    std::vector<Vec2> cap;
    for (const ContourPoint& point : outline) cap.push_back(inset(point, bevel));
    if (AddCap(surface, cap, 0, -1) && AddCap(surface, cap, height, 1)) return surface;
    // Where the outline is thin, the bevels of its two sides run into each other.
    if (bevel < 0.002f) throw ScriptError("the outline crosses itself");
    // The attempt's surface is dropped and a new one built. Halving ends, since a bevel under
    // 0.002 that still fails throws.
    return Extrude(outline, height, bevel / 2, rows, detail);
}

// Places a hoop at each path point, adds shrinking ones for round ends, and joins them as the rows
// of a grid.
Surface Sweep(const std::vector<Vec3>& path, bool closed, Vec2 radii, Detail detail) {
    struct Hoop {
        Vec3 center, forward, side;
        float radius;
        // How far the hoop is over a round end: from -90 degrees at the start's tip to 90 at the end's.
        float latitude = 0;
    };
    const int count = static_cast<int>(path.size());
    std::vector<Hoop> hoops;
    for (int i = 0; i < count; ++i) {
        const Vec3 forward = Heading(Neighbor(path, i, -1, closed), Neighbor(path, i, 1, closed));
        // Carrying the side along keeps the tube from twisting.
        Vec3 side = i > 0 ? hoops.back().side : Vec3(0, 1, 0);
        // A side almost along the path has no usable part across it. Moving its components round
        // turns (0, 1, 0) into (1, 0, 0).
        if (std::abs(glm::dot(side, forward)) > 0.99f) side = {side.y, side.z, -side.x};
        // Taking out the part along the path keeps the hoop square to it. A path of one point has
        // already failed in Heading, before the division by count - 1.
        hoops.push_back({path[i], forward, glm::normalize(side - forward * glm::dot(side, forward)),
                         glm::mix(radii.x, radii.y, static_cast<float>(i) / (count - 1))});
    }
    const float widest = std::max(radii.x, radii.y);
    if (closed) {
        hoops.push_back(hoops.front());
    } else {
        const int steps = detail.Steps(widest, Pi / 2);
        for (int step = 1; step <= steps; ++step) {
            // Each copy is put outside the one before and gets its own latitude. With 6 steps they
            // are 15 degrees apart, and the outermost shrinks to the tip.
            hoops.insert(hoops.begin(), Hoop(hoops.front()))->latitude = -Pi / 2 * step / steps;
            hoops.emplace_back(Hoop(hoops.back())).latitude = Pi / 2 * step / steps;
        }
    }

    const int segments = detail.Segments(widest);
    Surface surface;
    surface.AddGrid(segments + 1, static_cast<int>(hoops.size()), [&](int column, int row) {
        const Hoop& hoop = hoops[row];
        const Vec2 around = Direction(2 * Pi * column / segments), over = Direction(hoop.latitude);
        const Vec3 out = hoop.side * around.x + glm::cross(hoop.forward, hoop.side) * around.y;
        // At latitude 0 this is the plain circle; towards 90 degrees it leans along the path, so
        // one formula makes both tube and round ends.
        const Vec3 normal = out * over.x + hoop.forward * over.y;
        return Surface::Vertex{hoop.center + normal * hoop.radius, normal};
    });
    return surface;
}

}  // namespace Bake::Model
