/*
 * Bends a line into an arc with complex arithmetic. Each constructor finds the circle and the
 * arc's ends, and Initialize derives from them the constants that MapLinePoint uses. The segment
 * needs two different ends, since its length is divided by.
 */
#include "Scripts/UI/Tool/Line2CirArcTransformer.h"

#include <cmath>

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Utilities {

Line2CirArcTransformer::Line2CirArcTransformer(Vec2 start, Vec2 end, Vec2 centre, Vec2 mapMidPoint)
    : O(VectorAsComplex(centre)) {
    const Complex spoke = VectorAsComplex(mapMidPoint) - O;
    Radius = std::abs(spoke);
    // The arc's angle is its length over the radius: a segment of 10 on a radius of 5 gives 2
    // radians, 1 to each side.
    const double halfAngle = glm::distance(start, end) / 2 / Radius;
    B = O + std::polar(Radius, std::arg(spoke) - halfAngle);
    B1 = O + std::polar(Radius, std::arg(spoke) + halfAngle);
    Initialize(start, end, O + spoke);
}

Line2CirArcTransformer::Line2CirArcTransformer(Vec2 start, Vec2 end, Vec2 b, Vec2 b1, double radius, bool isMajorArc)
    : B(VectorAsComplex(b)), B1(VectorAsComplex(b1)), Radius(radius) {
    const Complex halfChord = (B1 - B) / 2.0;
    const Complex right = halfChord / std::abs(halfChord) * Complex(0, -1);
    // Pythagoras gives the distance from chord to centre: radius 5 and chord 6 give 4. The radius
    // must be at least half the chord, or the root has no real value.
    O = B + halfChord + right * std::sqrt(Radius * Radius - std::norm(halfChord));
    Initialize(start, end, O + right * (isMajorArc ? Radius : -Radius));
}

// N comes from the arc's middle and not from the chord's, which for a half circle is the centre and has no direction.
void Line2CirArcTransformer::Initialize(Vec2 start, Vec2 end, Complex arcMiddle) {
    SegmentStart = VectorAsComplex(start);
    SegmentEnd = VectorAsComplex(end);
    LineMidPoint = (SegmentStart + SegmentEnd) / 2.0;
    BBMidPoint = (B + B1) / 2.0;
    N = O - (arcMiddle - O);
    InversionCircleRadius = std::abs(B - N);
    FactorForP = (B1 - B) / (SegmentStart - SegmentEnd);
    LogUtils::ToolLog(fmt::format("B: ({}, {})", B.real(), B.imag()));
    LogUtils::ToolLog(fmt::format("B1:({}, {})", B1.real(), B1.imag()));
}

Vec2 Line2CirArcTransformer::MapLinePoint(Vec2 point) const {
    const Complex onChord = BBMidPoint + FactorForP * (VectorAsComplex(point) - LineMidPoint);
    // For a unit half circle around 0 with its middle at i, N is -i and the squared inversion
    // radius is 2. The chord's middle 0 then lands on -i + 2i = i, the arc's middle.
    const Complex onArc = N + InversionCircleRadius * InversionCircleRadius / std::conj(onChord - N);
    return {onArc.real(), onArc.imag()};
}

}  // namespace Quillmere::Scripts::Utilities
