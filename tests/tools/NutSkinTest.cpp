/*
 * Looks at the baked nut pictures pixel by pixel, and at the solid they are made from. The fixture
 * reads the atlas index and its page, and turns a position counted from a sprite's pivot into the
 * alpha stored there. With that the tests check that the front and back halves of a nut close up
 * round the rod, and that the cover hides what it must. The last test bakes nothing and asks the
 * nut's solid for distances directly.
 */
#include "Engine/Assets/Assets.h"
#include "Support/Support.h"
#include "bake/nuts/Shapes.h"

namespace Bake::Nuts {
namespace {

// The baked atlas of the standard skin.
class NutSkin : public testing::Test {
protected:
    // At a pixel counted from the sprite's pivot, with y up.
    float Alpha(const std::string& name, int x, int y) const {
        const Engine::Json& sprite = _index.at("sprites").at(name);
        // The content's left or bottom edge in pixels from the pivot. With a size of 100, a pivot
        // at 0.5 and content from 0.1 it is -40.
        const auto corner = [&](int axis) {
            const double fromPivot = sprite["content"][axis].get<double>() - sprite["pivot"][axis].get<double>();
            return static_cast<int>(std::lround(fromPivot * sprite["size"][axis].get<double>()));
        };
        const auto [left, top, width, height] = sprite["area"].get<std::array<int, 4>>();
        const int column = x - corner(0);
        // Rows are stored from the top while y runs upwards, so the lowest y falls on the last
        // row.
        const int row = height - 1 - (y - corner(1));
        // What was trimmed away is transparent.
        if (column < 0 || column >= width || row < 0 || row >= height) return 0;
        const int pageWidth = _index["pages"][0]["size"][0];
        // Alpha is the last of a pixel's four bytes. The cast is needed because char may be
        // signed, and 255 would come out as -1.
        return static_cast<std::uint8_t>(_pixels[4 * ((top + row) * pageWidth + left + column) + 3]) / 255.f;
    }

    float NutAlpha(int frame, int x, int y) const {
        const float front = Alpha(fmt::format("Red_FX_F_{:02}", frame), x, y);
        // The front laid over the back: two halves of 0.5 give 0.75, and the sum is 1 as soon as
        // either is opaque.
        return front + (1 - front) * Alpha(fmt::format("Red_FX_B_{:02}", frame), x, y);
    }

    const Engine::Json _index = Engine::Json::parse(Engine::Assets::ReadFile("art/Nuts.atlas"));
    const std::string _pixels = Engine::Assets::ReadFile("art/Nuts.0.pixels");
};

TEST_F(NutSkin, FitsOnePageAndItsHalvesJoinRoundTheRod) {
    EXPECT_EQ(_index["pages"].size(), 1u);
    EXPECT_EQ(_index["sprites"].size(), 2 * 13 * 12 + 1 + 6u);
    for (int frame = 0; frame < 12; ++frame) {
        for (const int x : {-55, -20, 0, 40}) {
            for (int y = -35; y < 42; ++y) ASSERT_EQ(NutAlpha(frame, x, y), 1) << frame << ": " << x << ", " << y;
        }
        // The rod shows from the hole upwards, and is hidden below it.
        for (int y = -45; y < 60; ++y) {
            // In the middle column the front must be fully opaque below 10 and fully clear above
            // 20. The edge of the hole lies between and is not checked.
            if (y < 10 || y > 20) ASSERT_EQ(Alpha(fmt::format("Red_FX_F_{:02}", frame), 0, y), y < 10) << y;
        }
    }
}

TEST_F(NutSkin, CoverLetsNoColourThroughBesideTheRod) {
    for (int x = -90; x < 90; ++x) {
        for (int y = -70; y < 70; ++y) {
            if (std::abs(x) <= 26 && y > 10) continue;
            // The product is 0 only where the nut is clear or the cover fully opaque, so even a
            // faint fringe fails.
            ASSERT_EQ(NutAlpha(0, x, y) * (1 - Alpha("StaticMask", x, y)), 0) << x << ", " << y;
        }
    }
}

TEST(NutShape, LooksTheSameAfterASixthOfATurn) {
    const Skin skin{.nut = {80, 50, 5, 10, 30}, .bolt = {.threadPitch = 12, .threadDepth = 6}};
    const Studio studio(24);
    // How much the distance to a point changes when the nut is turned from its position at 0
    // degrees.
    const auto change = [&](float degrees, Vec3 point) {
        return NutSolid(skin, studio, degrees).distance(point) - NutSolid(skin, studio, 0).distance(point);
    };
    for (const Vec3 point : {Vec3(78, 0, 0), Vec3(10, 20, -70), Vec3(-28, 7, 12)})
        EXPECT_NEAR(change(60, point), 0, 0.01);
    // Anticlockwise from above: the corner on the left comes towards the camera.
    EXPECT_LT(change(15, {-75, 0, -20}), change(-15, {-75, 0, -20}));
}

}  // namespace
}  // namespace Bake::Nuts
