/*
 * Submits a canvas to a batch and checks the quads that come out: their order, colour, clipping
 * and place. Positions run from -1 to 1 across the screen, and the canvas is 1000 units wide here,
 * so 500 units are 1. Each check draws anew, so changes made to the objects in between show up.
 * The last test builds the real widgets and the gallery scene and looks for log lines and texts
 * that do not fit.
 */
#include "Engine/Render/QuadBatch.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Gradient.h"
#include "Engine/UI/Label.h"
#include "UIFixture.h"

namespace Engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
using testing::ElementsAre;

class UIDrawing : public UIFixture {
protected:
    void Draw() {
        // Begin starts the batch afresh, so quads of an earlier draw are not counted again.
        batch.Begin(View::OfScreen());
        canvas->Require<Canvas>().Submit(batch);
    }

    // Premultiplied, one for each quad.
    std::vector<Rgba> Colors() {
        Draw();
        std::vector<Rgba> colors;
        // A quad has four vertices, and the first stands for all of them.
        for (std::size_t i = 0; i < batch.Vertices().size(); i += 4) colors.push_back(batch.Vertices()[i].color);
        return colors;
    }

    QuadBatch batch;
};

TEST_F(UIDrawing, FollowsTheHierarchyWithParticlesAndGroupOpacity) {
    Show(R"("a": {"Image": {"color": "#FF0000"}, "children": {"off": {"Image": {"enabled": false}}}},
        "group": {"CanvasGroup": {"alpha": 0.4}, "children": {
            "sparks": {"ParticleSystem": {"startColor": "#00FF00", "bursts": [{"time": 0, "count": 1}]}},
            "inner": {"Canvas": {}, "CanvasGroup": {"alpha": 0.5}, "Image": {}}}},
        "inactive": {"active": false, "Image": {}},
        "apart": {"Canvas": {"overrideSorting": true}, "Image": {}},
        "b": {"Image": {"color": "#0000FF"}})");
    // Group opacities multiply: the sparks have 0.4, or 102 of 255, and the nested group 0.4 *
    // 0.5, or 51. The disabled and the inactive image draw nothing, and the canvas that sorts for
    // itself is left out here, while the nested one without that setting stays in its place.
    const Rgba red{255, 0, 0, 255}, green{0, 102, 0, 102}, white{51, 51, 51, 51}, blue{0, 0, 255, 255};
    EXPECT_THAT(Colors(), ElementsAre(red, green, white, blue));

    canvas->Child("a").SetAsLastSibling();
    EXPECT_THAT(Colors(), ElementsAre(green, white, blue, red));
}

TEST_F(UIDrawing, AMaskClipsOnlyWhatIsBelowIt) {
    // The bleed makes the inner image larger than its mask, so there is something to clip. The
    // change of clip is what splits the batch into two commands.
    Show(R"("view": {"RectTransform": {"size": 500}, "Mask": {}, "children": {"in": {"Image": {"bleed": 99}}}},
            "out": {"Image": {}})");
    Draw();
    ASSERT_EQ(batch.Commands().size(), 2u);
    EXPECT_THAT(batch.Commands()[0].clip.max, IsAt(0.5, 0.5));
    EXPECT_THAT(batch.Commands()[1].clip.max, IsAt(1, 1));
}

TEST_F(UIDrawing, AHoleIsLeftOutOfTheCoverAfterIt) {
    Show(R"("hole": {"RectTransform": {"size": 500, "position": [100, 0]}, "Image": {}, "Unmask": {}},
            "cover": {"Image": {}})");
    Draw();
    float area = 0;
    const auto vertices = batch.Vertices();
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        const Rect quad{vertices[i].position, vertices[i + 2].position};
        // The hole spans -0.3 to 0.7 in x, so this point is inside it near the right edge. Neither
        // the cover nor the hole's own image may paint it.
        EXPECT_FALSE(quad.Contains({0.65f, 0}));
        area += quad.Size().x * quad.Size().y;
    }
    // The whole screen is 2 * 2 = 4 and the hole 1 * 1, which leaves 3. Overlapping pieces would
    // give more.
    EXPECT_NEAR(area, 3, 1e-3);
}

TEST_F(UIDrawing, AHeldButtonShrinksOnScreenButKeepsItsTransform) {
    Show(R"("button": {"RectTransform": {"size": 1000, "pivot": 0, "anchor": "BottomLeft"}, "Image": {},
                       "Button": {"pressedScale": 0.5, "pressedTint": "#333333"}})");
    Press(Middle);
    EXPECT_THAT(Colors(), ElementsAre(Rgba{51, 51, 51, 255}));
    // The button fills the canvas with its pivot in the bottom left corner. That corner moves from
    // -1 to -0.5, so it shrinks about its centre and not its pivot.
    EXPECT_THAT(batch.Vertices()[0].position, IsAt(-0.5, -0.5));
    EXPECT_EQ(canvas->Child("button").transform.localScale, Vec3(1));
}

TEST_F(UIDrawing, AGradientRunsDownAndHonoursOffsetAndColourSpace) {
    Show(R"("sky": {"Image": {}, "Gradient": {"first": "#FFFFFF", "second": "#000000"}})");
    const auto redAt = [&](float y) {
        Draw();
        const auto found = std::ranges::find_if(
            batch.Vertices(), [&](const auto& vertex) { return std::abs(vertex.position.y - y) < 1e-3f; });
        // No colour is negative, so -1 means that no vertex lies at this height.
        return found == batch.Vertices().end() ? -1 : int{found->color[0]};
    };
    EXPECT_EQ(redAt(1), 255);
    EXPECT_NEAR(redAt(0), 128, 1);
    EXPECT_EQ(redAt(-1), 0);

    At<Gradient>("sky").colorSpace = Gradient::ColorSpace::Linear;
    // Halfway between black and white in linear light is 188 once encoded as sRGB, not 128.
    EXPECT_NEAR(redAt(0), 188, 1);
    At<Gradient>("sky").offset = 0.5f;
    // Half a length of offset moves the first colour down to the middle.
    EXPECT_NEAR(redAt(0), 255, 1);
}

TEST_F(UIDrawing, EveryWidgetOfTheKitBuildsAndTheGallerysTextsFit) {
    // Listens from before the first widget is built, so a complaint from any of them fails the
    // test below.
    Testing::LogCapture log;
    for (const auto& [name, widget] : Assets::LoadDocument("common/Widgets")->root.items()) {
        if (!name.ends_with("Animator")) Show(R"("widget": )" + widget.dump());
    }
    SceneManager::Load("UiGallery");
    // Gives the gallery a second of frames, so its labels are checked after it has run and not as
    // just loaded.
    Testing::RunSeconds(1);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    for (Label* label : GameObject::Find("MainCanvas")->GetComponentsInChildren<Label>()) {
        EXPECT_FALSE(label->Overflows()) << label->text;
        EXPECT_EQ(label->MissingGlyphs(), 0) << label->text;
    }
}

}  // namespace
}  // namespace Engine
