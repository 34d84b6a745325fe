/*
 * Builds the painted surface of one shape statement. MakeShape takes the options and values off
 * the Arguments into a Recipe, and finds the function for the word in the table Shapes. That
 * function draws an outline, a profile or a path and has it lathed, extruded or swept into a
 * surface. MakeShape then centres, paints, tapers, roughens and facets the result, in that order,
 * each step working on what the last one left. Check a word with IsShape first, for the lookup
 * throws on an unknown one.
 */
#include "bake/Model/Shapes.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Bake::Model {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DefaultBevel = 0.04f;
// The longest edge of a surface that is roughened or has wavy stripes.
constexpr float BendableEdge = 0.3f;

struct Recipe {
    // The sizes, then the points.
    std::vector<Value> values;
    Detail detail;
    std::optional<float> bevel, corner;
    int sides = 0;
    float arc = 2 * Pi;
    bool smooth = false, symmetric = false, closed = false, bendable = false;

    const Value& Size() const {
        if (values.size() != 1) throw ScriptError("expected one size: numbers joined by commas, with no blanks");
        return values[0];
    }
    // A thickness of 0.1 gives 0.025, and from 0.16 up the default of 0.04 holds. A bevel that was
    // asked for is not cut down here.
    float Bevel(float thinnest) const { return bevel.value_or(std::min(DefaultBevel, thinnest / 4)); }

    std::vector<Vec2> Points(std::size_t first, std::size_t least) const {
        std::vector<Vec2> points;
        for (std::size_t i = first; i < values.size(); ++i) points.push_back(values[i].AsVec2());
        // Goes backwards, so that the mirrored points carry the outline on round: 0,2 1,1 1,0 is
        // followed by -1,0 -1,1. Points on the axis are their own mirror image and are not
        // doubled.
        for (std::size_t i = points.size(); symmetric && i-- > 0;) {
            if (points[i].x != 0) points.emplace_back(-points[i].x, points[i].y);
        }
        if (points.size() < least) throw ScriptError(fmt::format("expected at least {} points", least));
        return points;
    }
};

// The sum is twice the signed area, which is negative for a clockwise outline with y up.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (area < 0) std::ranges::reverse(points);
    return points;
}

Surface Transformed(const Surface& surface, const Mat4& transform) {
    Surface result;
    result.Append(surface, transform);
    return result;
}

Surface Turned(const Recipe& recipe, const Contour& profile, float radius) {
    const int sides = recipe.sides > 0 ? recipe.sides : recipe.detail.Segments(radius);
    Surface surface = Lathe(recipe.bendable ? Subdivide(profile, false, BendableEdge) : profile, sides, recipe.arc);
    // Only a count asked for with `n` is faceted; one that comes from `detail` is not, however
    // low.
    if (recipe.sides > 0 && recipe.sides <= 8) surface.Facet();
    return surface;
}

Surface Raised(const Recipe& recipe, const std::vector<Vec2>& points, float height, float bevel) {
    Contour outline = recipe.smooth ? SmoothContour(Anticlockwise(points), true, recipe.detail)
                                    : RoundedContour(Anticlockwise(points), true,
                                                     std::max(bevel, recipe.corner.value_or(0)), recipe.detail);
    if (!recipe.bendable) return Extrude(outline, height, bevel, 1, recipe.detail);
    // The height is split as well: 1 / 0.3 gives 1 + 3 = 4 parts, none longer than BendableEdge.
    return Extrude(Subdivide(outline, true, BendableEdge), height, bevel, 1 + static_cast<int>(height / BendableEdge),
                   recipe.detail);
}

Surface Box(const Recipe& recipe) {
    const Vec3 size = recipe.Size().AsVec3();
    const float x = size.x / 2, z = size.z / 2, thinnest = std::min({size.x, size.y, size.z});
    // Bevels from two opposite sides have room for no more than half the thinnest size each.
    return Raised(recipe, {{-x, -z}, {x, -z}, {x, z}, {-x, z}}, size.y, std::min(recipe.Bevel(thinnest), thinnest / 2));
}

Surface Ellipsoid(const Recipe& recipe, float fromLatitude) {
    const Value& size = recipe.Size();
    // Missing radii are taken from the first, so `ball 1,2` has 1, 2 and 1.
    const Vec3 radii(size.At(0), size.At(1, size.At(0)), size.At(2, size.At(0)));
    const float radius = std::max({radii.x, radii.y, radii.z});
    const int sides = recipe.sides > 0 ? recipe.sides : recipe.detail.Segments(std::max(radii.x, radii.z));
    const int rows = recipe.sides > 0 ? sides / 2 + 1 : std::max(4, recipe.detail.Steps(radius, Pi));
    Contour profile = ArcContour({0, 0}, 1, fromLatitude, Pi / 2, fromLatitude == 0 ? rows / 2 + 1 : rows);
    // Closes the dome underneath with a flat that faces down. The rim is there twice, facing down
    // and then outwards, which keeps its edge sharp.
    if (fromLatitude == 0) profile.insert(profile.begin(), {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}});
    return Transformed(Lathe(profile, sides, recipe.arc), glm::scale(Mat4(1), radii));
}

Surface Frustum(const Recipe& recipe, float bottom, float height, float top) {
    const float widest = std::max(bottom, top), bevel = recipe.Bevel(std::min(widest, height));
    std::vector<Vec2> points{{0, 0}, {bottom, 0}, {top, height}, {0, height}};
    // A point is a flat just wide enough to be rounded away.
    points[1].x = std::max({bottom, bevel / 2, 1e-3f});
    // For `cone .5,1` the bevel is 0.04, so the tip gets a radius of 0.02.
    points[2].x = std::max({top, bevel / 2, 1e-3f});
    return Turned(recipe, RoundedContour(points, false, bevel, recipe.detail), widest);
}

Surface Disc(const Recipe& recipe) {
    const float radius = recipe.Size().At(0), depth = recipe.Size().At(1, radius);
    constexpr float Lift = 0.012f;
    const Contour profile{{{radius, Lift}, {0, 1}}, {{0, Lift}, {0, 1}}};
    // The disc is made round and then squeezed along z: `disc 2,1` is scaled by 0.5.
    return Transformed(Turned(recipe, profile, std::max(radius, depth)), glm::scale(Mat4(1), {1, 1, depth / radius}));
}

Surface Torus(const Recipe& recipe) {
    const Vec2 radii = recipe.Size().AsVec2();
    // The first number is the ring's radius and the second the tube's, so `torus 1,.2` reaches out
    // to 1.2.
    return Turned(recipe, ArcContour({radii.x, 0}, radii.y, -Pi, Pi, recipe.detail.Segments(radii.y)),
                  radii.x + radii.y);
}

Surface Lathed(const Recipe& recipe) {
    const std::vector<Vec2> points = recipe.Points(0, 2);
    const float radius = std::ranges::max(points, {}, &Vec2::x).x;
    return Turned(recipe,
                  recipe.smooth ? SmoothContour(points, false, recipe.detail)
                                : RoundedContour(points, false, recipe.Bevel(radius), recipe.detail),
                  radius);
}

Surface Slab(const Recipe& recipe) {
    const std::vector<Vec2> points = recipe.Points(1, 3);
    // Points must come first: it throws when there are too few values, so values[0] exists here.
    const float height = recipe.values[0].At(0);
    return Raised(recipe, points, height, recipe.Bevel(height));
}

Surface Plate(const Recipe& recipe) {
    const Surface slab = Slab(recipe);
    // Swaps y and z, which stands the slab upright, and centres its thickness h: x, y, z becomes
    // x, z, y - h/2.
    return Transformed(slab, Mat4(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, -recipe.values[0].At(0) / 2, 1));
}

Surface Tube(const Recipe& recipe) {
    if (recipe.values.size() < 3) throw ScriptError("expected a radius and at least two points");
    const Vec2 radii(recipe.values[0].At(0), recipe.values[0].At(1, recipe.values[0].At(0)));
    std::vector<Vec3> points;
    for (std::size_t i = 1; i < recipe.values.size(); ++i) points.push_back(recipe.values[i].AsPoint());
    if (recipe.smooth) return Sweep(Spline(points, recipe.closed, recipe.detail), recipe.closed, radii, recipe.detail);

    if (recipe.closed) points.push_back(Vec3(points.front()));
    Surface rods;
    // Runs evenly over the points, however far apart they are: radii of .2,.1 over three points
    // give 0.2, 0.15 and 0.1.
    const auto radius = [&](std::size_t i) { return glm::mix(radii.x, radii.y, float(i) / (points.size() - 1)); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        rods.Append(Sweep({points[i - 1], points[i]}, false, {radius(i - 1), radius(i)}, recipe.detail), Mat4(1));
    }
    return rods;
}

const std::map<std::string_view, Surface (*)(const Recipe&)> Shapes{
    {"box", Box},
    {"ball", [](const Recipe& recipe) { return Ellipsoid(recipe, -Pi / 2); }},
    {"dome", [](const Recipe& recipe) { return Ellipsoid(recipe, 0); }},
    {"cyl",
     [](const Recipe& recipe) {
         const Value& size = recipe.Size();
         return Frustum(recipe, size.At(0), size.At(1), size.At(2, size.At(0)));
     }},
    {"cone", [](const Recipe& recipe) { return Frustum(recipe, recipe.Size().At(0), recipe.Size().At(1), 0); }},
    {"disc", Disc},
    {"torus", Torus},
    {"lathe", Lathed},
    {"slab", Slab},
    {"plate", Plate},
    {"tube", Tube},
};

void Taper(Surface& surface, float top, float bottom) {
    const Bounds bounds = surface.GetBounds();
    surface.Deform([&](Vec3 p) {
        // Scales about the y axis, not the shape's own middle. With `taper=.5` the top gets 0.5,
        // half the height 0.75 and the bottom 1. The lower limit keeps a flat shape from dividing
        // by zero.
        const float scale = glm::mix(bottom, top, (p.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f));
        return p * Vec3(scale, 1, scale);
    });
}

void Roughen(Surface& surface, Vec3 amount, float seed) {
    const Vec3 size = surface.GetBounds().Size();
    // A largest side of 1 gives 7. Above 3.5 the floor of 2 takes over, so the waves of big shapes
    // grow no longer.
    const float frequency = std::max(7 / std::max({size.x, size.y, size.z}), 2.f);
    surface.Deform([&](Vec3 p) {
        const Vec3 q = p * frequency + seed * Vec3(37, 71, 113), turned(q.y, q.z, q.x), back(q.z, q.x, q.y);
        // The shift depends only on place and seed, so points at the same spot stay together and
        // no seams open. The two sines are halved, so no axis moves by more than its amount.
        return p + amount * (glm::sin(turned + 0.6f * back) + glm::sin(1.3f * back - 0.8f * q)) / 2.f;
    });
}

Along ParseAlong(const std::string& name) {
    // The position in this list becomes the enum's value, so the order must match that of Along.
    constexpr std::array<std::string_view, 5> Names{"x", "y", "z", "out", "around"};
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) throw ScriptError("\"along\" is one of x, y, z, out and around");
    return static_cast<Along>(found - Names.begin());
}

}  // namespace

bool IsShape(std::string_view word) {
    return Shapes.contains(word);
}

Surface MakeShape(std::string_view word, Arguments& arguments, Coat coat, Detail detail, float seed) {
    Recipe recipe{.detail = detail};
    // Options are evaluated as they are taken, so changing the order of these lines changes what
    // `rnd` gives each of them.
    if (const auto bevel = arguments.Option("r")) recipe.bevel = bevel->At(0);
    if (const auto corner = arguments.Option("corner")) recipe.corner = corner->At(0);
    recipe.sides = static_cast<int>(arguments.Number("n", 0));
    recipe.arc = glm::radians(arguments.Number("arc", 360));
    recipe.smooth = arguments.Flag("smooth");
    recipe.symmetric = arguments.Flag("sym");
    recipe.closed = arguments.Flag("closed");
    const bool centered = arguments.Flag("mid"), faceted = arguments.Flag("flat");
    const auto taper = arguments.Option("taper"), rough = arguments.Option("rough");
    coat.along = ParseAlong(arguments.Text("along").value_or("y"));
    coat.stripes = static_cast<int>(arguments.Number("stripes", 0));
    coat.wave = arguments.Number("wave", 0);
    recipe.bendable = rough || coat.wave != 0;
    // Has to follow the flags and options, or their words would be evaluated as values. Of several
    // paints the last wins, over the one in the given coat too.
    for (Value& value : arguments.Values()) {
        if (value.IsPaint()) {
            coat.paint = value.paint;
        } else {
            recipe.values.push_back(std::move(value));
        }
    }
    if (coat.paint.colors.empty()) throw ScriptError("the shape has no colour");

    Surface surface = Shapes.at(word)(recipe);
    if (surface.triangles.empty() || surface.GetBounds().Size() == Vec3(0)) throw ScriptError("the shape has no size");
    if (centered) surface = Transformed(surface, glm::translate(Mat4(1), {0, -surface.GetBounds().Center().y, 0}));
    // Painted before it is bent, so the pattern is laid out on the straight shape.
    surface.Apply(coat);
    if (taper) Taper(surface, taper->At(0), taper->At(1, 1));
    // Only round things are roughened upwards too: the others are stood on.
    if (rough) Roughen(surface, rough->At(0) * Vec3(1, word == "ball" || word == "dome", 1), seed);
    // Comes last, so that the facets fit the final points.
    if (faceted) surface.Facet();
    return surface;
}

}  // namespace Bake::Model
