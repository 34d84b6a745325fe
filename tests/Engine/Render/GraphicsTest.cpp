// What reaches the pixels, in a real context.

#include "Engine/Core/Screen.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DebugLines.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/OpaquePass.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/TextLayout.h"
#include "Support/Support.h"

namespace Engine {
namespace {

constexpr Color Black = Color::Hex(0x000000), Red = Color::Hex(0xFF0000), Green = Color::Hex(0x00FF00),
                Blue = Color::Hex(0x0000FF), White;

MATCHER_P(Is, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    // Each channel may be off by about five steps of 255, which allows for rounding in blending
    // and storage.
    return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.02f;
}

// Runs any drawing code as a renderer. As a group it is also responsible for drawing the renderers
// below it.
struct Custom : Renderer {
    explicit Custom(std::function<void(QuadBatch&)> draw) : draw(std::move(draw)) {}
    void Draw(QuadBatch& batch) override { draw(batch); }
    bool IsGroup() const override { return true; }

    std::function<void(QuadBatch&)> draw;
};

// A screen of 100 by 100, set off the window's corner, on which a world unit is a pixel.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::Set({.width = 100, .height = 100});
        MakeCamera().main = true;
        _white->size = {20, 20};
        _white->pixelsPerUnit = 1;
        // A single opaque white texel, so a square shows exactly the renderer's colour.
        _white->texture =
            std::make_shared<Texture>(glm::ivec2(1), Texture::Format::Rgba, std::vector<std::uint8_t>(4, 255));
    }

    Camera& MakeCamera() {
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.GetTransform().localPosition = {50, 50, -10};
        // This is half the height, so 100 units fill the 100 pixels. With the camera at (50, 50)
        // the world's origin is the lower left corner.
        camera.orthographicSize = 50;
        return camera;
    }

    SpriteRenderer& Square(Color color, Vec3 position = {50, 50, 0}) {
        SpriteRenderer& renderer = GameObject::Create("Square").AddComponent<SpriteRenderer>();
        renderer.GetTransform().localPosition = position;
        renderer.sprite = _white;
        renderer.color = color;
        return renderer;
    }

    Custom& Paint(std::function<void(QuadBatch&)> draw) {
        return GameObject::Create("Custom").AddComponent<Custom>(std::move(draw));
    }

    // Draws a whole frame to count its calls, so it also refreshes what ReadPixels sees.
    int DrawCalls() { return Graphics::DrawFrame(Area).drawCalls; }

    // At a screen point.
    Color Pixel(int x = 50, int y = 50) {
        Graphics::DrawFrame(Area);
        // Rows of the image count from the top and screen points from the bottom, so y = 0 is row
        // 99.
        return Graphics::ReadPixels(Area).At(x, 99 - y);
    }

    static constexpr Graphics::Viewport Area{30, 10, 100, 100};
    // Made before the constructor's body creates the texture, and released after the sprite below,
    // since members go in reverse order.
    std::optional<Window> _window{std::in_place, Window::Options{.size = WindowSize(160, 120), .offscreen = true}};
    std::shared_ptr<Sprite> _white = std::make_shared<Sprite>();
};

TEST_F(Drawing, SortsByCameraLayerOrderDistanceAndAge) {
    SpriteRenderer& red = Square(Red);
    SpriteRenderer& green = Square(Green);
    // Equal in all else, so the one created later lies on top. Each step below then lets a
    // stronger rule overturn the result before it.
    EXPECT_THAT(Pixel(), Is(Green));
    // The camera stands at z = -10 and looks along z, so a smaller z is nearer.
    red.GetTransform().localPosition.z = -1;
    EXPECT_THAT(Pixel(), Is(Red));
    green.sortingOrder = 1;
    EXPECT_THAT(Pixel(), Is(Green));
    red.sortingLayer = SortingLayer::Forward;
    EXPECT_THAT(Pixel(), Is(Red));
    // Both squares share texture and material, so they fit into one call.
    EXPECT_EQ(DrawCalls(), 1);

    red.Owner().layer = Layer::VFX;
    EXPECT_THAT(Pixel(), Is(Green)) << "no camera sees that layer";
    Camera& overlay = MakeCamera();
    overlay.layers = {Layer::VFX};
    Camera::Main()->overlays = {overlay};
    // Even from the backmost sorting layer red covers green, because the overlay camera draws
    // after the main one.
    red.sortingLayer = SortingLayer::Back;
    EXPECT_THAT(Pixel(), Is(Red));
    red.Owner().DestroyImmediate();
    EXPECT_THAT(Pixel(), Is(Green));
}

TEST_F(Drawing, BlendsAndSwapsMaterials) {
    Square(Blue);
    SpriteRenderer& top = Square(Red.WithAlpha(0.5f));
    // Half of the red over half of the blue beneath it.
    EXPECT_THAT(Pixel(), Is(Color{0.5f, 0, 0.5f}));
    top.material = std::make_shared<Material>(Material{.additive = 1});
    // Additive keeps all of the blue and adds the red at half strength.
    EXPECT_THAT(Pixel(), Is(Color{0.5f, 0, 1}));

    top.color = White;
    top.material = std::make_shared<Material>(Material{.grey = 1});
    // Both squares share this sprite, so both turn to a pure green texel, which the lower one
    // multiplies with its blue.
    _white->texture =
        std::make_shared<Texture>(glm::ivec2(1), Texture::Format::Rgba, std::vector<std::uint8_t>{0, 255, 0, 255});
    // Grey takes the brightness as the eye weighs it, where green counts for 0.587.
    EXPECT_THAT(Pixel(), Is(Color{0.587f, 0.587f, 0.587f}));
}

TEST_F(Drawing, AGroupDrawsWhatIsBelowItInsideItsClips) {
    SpriteRenderer& inner = Square(Red);
    const Custom& group = Paint([&](QuadBatch& batch) {
        batch.PushClip({{45, 0}, {100, 100}});
        // Clips nest, so only the overlap of both is left: x from 45 and y below 55.
        batch.PushClip({{0, 0}, {100, 55}});
        inner.Submit(batch);
        batch.PopClip();
        batch.PopClip();
        // Both clips are popped by now, so this corner outside them is painted.
        batch.AddRect({{0, 90}, {10, 100}}, Green);
    });
    // Below the group, the square is left to the group's own Submit call and takes on its clips.
    // Otherwise it would also be drawn whole.
    inner.Owner().SetParent(&group.Owner());
    EXPECT_THAT(Pixel(45, 54), Is(Red));
    // One pixel to the left is still inside the square, which begins at 40, but outside the first
    // clip.
    EXPECT_THAT(Pixel(44, 54), Is(Black));
    EXPECT_THAT(Pixel(45, 55), Is(Black));
    EXPECT_THAT(Pixel(5, 95), Is(Green));
}

TEST_F(Drawing, AHoleHasTheShapeOfItsSpriteAndNoSeams) {
    const auto dot = Assets::Load<Sprite>("Particles/Dot");
    Camera::Main()->background = White;
    Paint([&](QuadBatch& batch) {
        // The fractions put the hole's edges between pixels, where a gap or an overlap of the
        // surrounding pieces would show as a line.
        batch.AddWithHole({{0, 0}, {100, 100}}, Black.WithAlpha(0.5f), dot.get(), {{20.3f, 20.5f}, {80.5f, 80.7f}});
    });
    EXPECT_THAT(Pixel(), Is(White));
    // Reads the frame that Pixel has just drawn.
    const Graphics::Screenshot shot = Graphics::ReadPixels(Area);
    for (int i = 0; i < 100 * 100; ++i) {
        // Leaves out the round hole, whose radius is about 30, with its soft rim. The corners of
        // its rectangle are some 42 away and must be as grey as the rest.
        if (glm::distance(Vec2(i % 100, i / 100), Vec2(50)) < 33) continue;
        ASSERT_THAT(shot.At(i % 100, i / 100), Is(Color{0.5f, 0.5f, 0.5f})) << i;
    }
}

TEST_F(Drawing, NineSliceBordersKeepTheirShapeWhenTheyMustShrink) {
    _white->border = Vec4(8);
    SpriteQuads roomy = _white->Slice({{0, 0}, {100, 50}}, 2);
    EXPECT_EQ(roomy.count, 9);
    // The border of 8 at a scale of 2 gives a corner of 16 by 16.
    EXPECT_EQ(roomy.quads[0].corners[2], Vec3(16, 16, 0));
    // 8 of the 20 pixels are 0.4 of the texture. The vertical coordinate runs down from 1, hence
    // 0.6.
    EXPECT_EQ(roomy.quads[0].uv, (Rect{{0, 1}, {0.4f, 0.6f}}));
    SpriteQuads tight = _white->Slice({{0, 0}, {100, 10}}, 2);
    // Two borders of 16 do not fit into a height of 10, so they shrink to 5 each. That leaves no
    // middle row, and two rows of three remain.
    EXPECT_EQ(tight.count, 6);
    // The width shrinks along with the height although there is room, or the corner would be
    // squashed.
    EXPECT_EQ(tight.quads[0].corners[2], Vec3(5, 5, 0));
}

TEST_F(Drawing, EveryLayerSurvivesAnOpaquePassAndANewContext) {
    struct Pass : OpaquePass {
        bool Prepare(const View&) override { return true; }
        void Draw(const View&) override { ++draws; }
        int draws = 0;
    } pass;
    OpaquePass::Install(&pass);
    // The squares are 20 wide and overlap by half, so the points below see red alone, green over
    // red, and blue over green.
    Square(Red, {20, 20, 0}).sortingLayer = SortingLayer::Back;
    Square(Green.WithAlpha(0.5f), {30, 20, 0});
    Square(Blue, {40, 20, 0}).sortingLayer = SortingLayer::Forward;
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Pixel(15, 20), Is(Red));
        EXPECT_THAT(Pixel(25, 20), Is(Color{0.5f, 0.5f, 0}));
        EXPECT_THAT(Pixel(35, 20), Is(Blue));
        // Replaces the window and its context. The second round draws the same objects, so
        // whatever lived in the old context has to be made again.
        _window.emplace(Window::Options{.size = WindowSize(160, 120), .offscreen = true});
    }
    // Each Pixel draws one frame with one camera: three points in two rounds.
    EXPECT_EQ(pass.draws, 6);
    // The pass is a local variable, so the renderer must let go of it before the test returns.
    OpaquePass::Install(nullptr);
}

TEST_F(Drawing, DebugLinesLastForTheirTime) {
    DebugLines::Line({0, 20, 0}, {100, 20, 0}, Red);
    DebugLines::Box({{10, 60}, {90, 90}}, Green, 1);
    EXPECT_THAT(Pixel(50, 20), Is(Red));
    Testing::RunFrames();
    // A line without a duration is gone after one frame, while the box with its full second stays.
    EXPECT_THAT(Pixel(50, 20), Is(Black));
    EXPECT_THAT(Pixel(50, 60), Is(Green));
    Testing::RunSeconds(1.1);
    EXPECT_THAT(Pixel(50, 60), Is(Black));
}

TEST_F(Drawing, TextIsSharpInsideItsOutlineAndShadowAtAnyScale) {
    TextLayout layout;
    layout.Build("I", {.fontSize = 10}, {{-5, -5}, {5, 5}});
    const TextPaint paint{
        .outlineWidth = 0.5f, .outlineColor = Red, .shadowColor = Blue, .shadowOffset = {1, 0}, .shadowSoftness = 0};
    Transform& pose = Paint([&](QuadBatch& batch) { layout.Draw(batch, paint); }).GetTransform();
    pose.localPosition = {50, 50, 0};
    // Twenty pixels to a unit: the outline of 0.5 becomes 10 pixels on each side, and the shadow
    // moves by 20.
    pose.localScale = Vec3(20);
    // Letter, outline and shadow come out of a single call.
    EXPECT_EQ(DrawCalls(), 1);

    const Graphics::Screenshot shot = Graphics::ReadPixels(Area);
    const auto widthOf = [&](Color color) {
        int width = 0;
        // Value tells whether the colour matches, and true adds 1. Blended pixels match none of
        // the colours.
        for (int x = 0; x < 100; ++x) width += testing::Value(shot.At(x, 50), Is(color));
        return width;
    };
    EXPECT_GT(widthOf(White), 25);
    // Two outlines of 10 make 20, less what the blended edges take. The shadow shows the same
    // width, as it sticks out by its offset on one side only.
    EXPECT_NEAR(widthOf(Red), 19, 2);
    EXPECT_NEAR(widthOf(Blue), 19, 2);
    // The row crosses five edges, from black through red, white, red and blue to black. One
    // blended pixel at each leaves 95 of the 100.
    EXPECT_GE(widthOf(White) + widthOf(Red) + widthOf(Blue) + widthOf(Black), 95) << "each edge is one pixel wide";
}

}  // namespace
}  // namespace Engine
