// Maps a straight segment onto an arc of a circle: first onto the arc's chord, then by an inversion that keeps the
// chord's ends in place.
#pragma once

#include <complex>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Utilities {

struct Line2CirArcTransformer {
    using Complex = std::complex<double>;

    static Complex VectorAsComplex(Vec2 vector) { return {vector.x, vector.y}; }

    // An arc around `centre`, as long as the segment, with its middle at `mapMidPoint`.
    Line2CirArcTransformer(Vec2 start, Vec2 end, Vec2 centre, Vec2 mapMidPoint);
    // An arc between two points, with its centre to the right of the way from `b` to `b1`.
    Line2CirArcTransformer(Vec2 start, Vec2 end, Vec2 b, Vec2 b1, double radius, bool isMajorArc);

    // Points beyond the segment's ends go on around the circle.
    Vec2 MapLinePoint(Vec2 point) const;

    Complex SegmentStart;
    Complex SegmentEnd;
    Complex LineMidPoint;
    Complex B;   // Where the segment's end lands.
    Complex B1;  // Where its start lands.
    Complex BBMidPoint;
    Complex O;  // The circle's centre.
    double Radius = 0;
    Complex N;  // The centre of the inversion, opposite the arc's middle.
    double InversionCircleRadius = 0;
    Complex FactorForP;  // Turns and scales the segment into the chord.

private:
    void Initialize(Vec2 start, Vec2 end, Complex arcMiddle);
};

}  // namespace Quillmere::Scripts::Utilities
