// The three ways to make a surface, which all shapes come down to: turning, extruding and sweeping. Any thread.
#pragma once

#include <vector>

#include "bake/Model/Surface.h"

namespace Bake::Model {

// How finely curves are divided, so that triangles are spent where they show.
struct Detail {
    // By how much the shape will be enlarged.
    float scale = 1;

    // For a whole circle.
    int Segments(float radius) const;
    // For an arc of `angle` radians.
    int Steps(float radius, float angle) const;
};

// A line in a plane whose outside is to its right: it runs anticlockwise around what it encloses.
struct ContourPoint {
    Vec2 position;
    Vec2 normal;
    // How far it can move inwards before the line folds over.
    float room = 1e6f;
};
using Contour = std::vector<ContourPoint>;

// Straight edges between the points, with the corners rounded by up to `radius`.
Contour RoundedContour(const std::vector<Vec2>& points, bool closed, float radius, Detail detail);
// A curve through the points.
Contour SmoothContour(const std::vector<Vec2>& points, bool closed, Detail detail);
Contour ArcContour(Vec2 center, float radius, float fromAngle, float toAngle, int steps);
// Adds points so that no edge is longer than `length`, for a contour that will be bent.
Contour Subdivide(const Contour& contour, bool closed, float length);

// Points along a curve through `points`. A closed one does not repeat its start.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, bool closed, Detail detail);

// Turns a profile of (radius, height) about the y axis by `angle` radians, starting at +x and going through +z.
Surface Lathe(const Contour& profile, int segments, float angle);
// Raises a closed outline of (x, z) from y = 0, rounding the edges by `bevel`. The wall has `rows` bands.
Surface Extrude(const Contour& outline, float height, float bevel, int rows, Detail detail);
// A round tube. An open one has round ends, and its radius goes evenly from the first to the second.
Surface Sweep(const std::vector<Vec3>& path, bool closed, Vec2 radii, Detail detail);

}  // namespace Bake::Model
