/*
 * Checks the mapping of a straight line onto a circular arc, first as plain geometry and then
 * through a label whose glyphs are bent by a component. The expected points come from circle
 * formulas, so the mapping is not compared with itself.
 */
#include <numbers>

#include "App/Wiring.h"
#include "Scripts/UI/Tool/Line2CirArcTransformer.h"
#include "Scripts/UI/Tool/TextOnACircleCurve.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Utilities {

namespace {

MATCHER_P(IsAt, point, "") {
    return glm::distance(Vec2(arg), point) < 1e-2f;
}

TEST(CurvedText, ASegmentKeepsItsLengthOnTheArc) {
    constexpr float Radius = 50;
    for (const float length : {50.f, Radius * std::numbers::pi_v<float>, 250.f}) {
        SCOPED_TRACE(length);
        // Half the angle the segment covers, as its middle lands on the top of the circle. Length
        // 250 gives 2.5 radians, past a quarter turn, so the ends curl back under the circle.
        const float angle = length / 2 / Radius;
        const Vec2 right{Radius * std::sin(angle), Radius * (std::cos(angle) - 1)};
        const Vec2 left{-right.x, right.y};
        const Line2CirArcTransformer arc({10, 0}, {10 + length, 0}, {0, -Radius}, {0, 0});
        EXPECT_THAT(arc.MapLinePoint({10, 0}), IsAt(left));
        EXPECT_THAT(arc.MapLinePoint({10 + length / 2, 0}), IsAt(Vec2(0)));
        EXPECT_THAT(arc.MapLinePoint({10 + length, 0}), IsAt(right));
    }
}

TEST(CurvedText, TwoEndsAndARadiusGiveEitherArc) {
    for (const bool major : {false, true}) {
        // Half the chord is 3 and the radius 5, so the centre lies 4 below the chord. The middle
        // then lands at -4 + 5 = 1 on the minor arc or -4 - 5 = -9 on the major one.
        const Line2CirArcTransformer arc({0, 0}, {2, 0}, {-3, 0}, {3, 0}, 5, major);
        EXPECT_THAT(arc.MapLinePoint({0, 0}), IsAt(Vec2(3, 0)));
        EXPECT_THAT(arc.MapLinePoint({1, 0}), IsAt(Vec2(0, major ? -9 : 1)));
    }
}

TEST(CurvedText, ALabelIsBentOnceForEachText) {
    App::RegisterComponents();
    auto& label = Testing::Instantiate(
                      R"({"RectTransform": {"size": [900, 200]}, "Label": {}, "TextOnACircleCurve": {"radius": 300}})")
                      .Require<Label>();
    Testing::RunFrames();
    for (const std::string text : {"HHHHH", "HH HH HH"}) {
        label.text = text;
        Testing::RunFrames();
        const int revision = label.Revision();
        const auto glyphs = label.GetLayout().Glyphs();
        // An upright glyph gives 0; the first must tilt left and the last right.
        const auto lean = [](const Glyph& glyph) { return glyph.corners[1].x - glyph.corners[0].x; };
        EXPECT_LT(lean(glyphs.front()), -1);
        EXPECT_GT(lean(glyphs.back()), 1);
        Testing::RunFrames(3);
        // A steady revision shows that idle frames do not bend the glyphs again.
        EXPECT_EQ(label.Revision(), revision);
    }
}

}  // namespace

}  // namespace Quillmere::Scripts::Utilities
