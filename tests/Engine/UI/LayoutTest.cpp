/*
 * Builds small UI trees from JSON on a test canvas and checks the rectangles, text boxes and
 * glyphs that come out. Show creates the tree, At fetches a component by path, and the expected
 * positions are worked out in canvas units, which equal screen pixels except where the stage
 * scales itself. Some checks read geometry straight after a change and so need it up to date
 * without a frame. Others, such as those on a stack or a tween, first run frames, because their
 * results are read only after an update.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/UITweens.h"
#include "UIFixture.h"

namespace Engine {
namespace {

using UILayout = UIFixture;

// With no size given, an axis whose anchors coincide is 100 long: TopRight with pivot 1 and
// position (-10, -20) ends at (990, 980) and starts at (890, 880). Insets run left, bottom, right,
// top, so [1, 2, 3, 4] leaves (1, 2) to (997, 996). Four anchor numbers are fractions of the
// parent, minimum corner first.
TEST_F(UILayout, AnchorsPlaceARectangleAndFollowTheScreen) {
    const struct {
        const char* fields;
        Rect before, after;
    } cases[] = {
        {R"("size": [200, 100])", {{400, 450}, {600, 550}}, {{200, 950}, {400, 1050}}},
        {R"("anchor": "TopRight", "pivot": 1, "position": [-10, -20])",
         {{890, 880}, {990, 980}},
         {{490, 1880}, {590, 1980}}},
        {R"("anchor": "Stretch", "pivot": [0, 0.3], "inset": [1, 2, 3, 4])",
         {{1, 2}, {997, 996}},
         {{1, 2}, {597, 1996}}},
        {R"("anchor": "StretchBottom", "pivot": [0.5, 0])", {{0, 0}, {1000, 100}}, {{0, 0}, {600, 100}}},
        {R"("anchor": [0.25, 0.5, 0.5, 1])", {{250, 500}, {500, 1000}}, {{150, 1000}, {300, 2000}}},
    };
    for (const auto& [fields, before, after] : cases) {
        SCOPED_TRACE(fields);
        Resize(1000, 1000);
        // The object in between has no rectangle of its own.
        Show(R"("group": {"children": {"item": {"RectTransform": {)" + std::string(fields) + "}}}}");
        // The resize at the end of the first pass sets up the second. No frame runs in between, so
        // the rectangle must follow the screen as soon as it is read.
        for (const Rect expected : {before, after}) {
            const Rect shown = ScreenRect(At<RectTransform>("group/item"));
            EXPECT_THAT(shown.min, IsAt(expected.min.x, expected.min.y));
            EXPECT_THAT(shown.max, IsAt(expected.max.x, expected.max.y));
            Resize(600, 2000);
        }
    }
}

// World position and anchored position must stay two views of one place, whichever of them is
// written.
TEST_F(UILayout, MovesThroughTheTransformStick) {
    Show(R"("item": {"RectTransform": {"anchor": "TopLeft"}},
            "other": {"scale": 2, "RectTransform": {"position": [70, 0], "size": 300}})");
    auto& item = At<RectTransform>("item");

    // The anchor is the top left corner, (0, 1000), so world (100, 800) is stored as (100, -200).
    // When the height becomes 2000, the same offset gives y 1800.
    Tweens::Move(item.Owner(), {100, 800, 0}, 0.1f);
    Testing::RunSeconds(0.3);
    EXPECT_THAT(item.AnchoredPosition(), IsAt(100, -200));

    Resize(1000, 2000);
    EXPECT_THAT(item.WorldCenter(), IsAt(100, 1800));

    // Changing the parent keeps the world position, and resizing about the default central pivot
    // does not shift the centre.
    item.Owner().SetParent(&canvas->Child("other"));
    item.SetSizeDelta({10, 10});
    EXPECT_THAT(item.WorldCenter(), IsAt(100, 1800));

    Tweens::AnchoredMoveX(item, 0, 0.1f);
    Tweens::AnchoredMoveY(item, 0, 0.1f);
    Testing::RunSeconds(0.3);
    // The new parent is centred at (570, 1000) and is 300 * 2 = 600 wide, so its top left corner
    // lies 300 left of and 300 above that centre.
    EXPECT_THAT(item.WorldCenter(), IsAt(570 - 300, 1000 + 300));
}

TEST_F(UILayout, TheStageKeepsTheDesignSizeInsideTheSafeArea) {
    Testing::WriteAsset("scenes/Bare.json", R"({"children": {"$ref": "common/Stage"}})");
    Screen::Set({.width = 540, .height = 1200, .safeArea = {{0, 20}, {540, 1150}}});
    SceneManager::Load("Bare");
    const auto& popup = GameObject::Find("MainCanvas/SafeArea/Popup")->Require<RectTransform>();

    // Before any frame, for the scene's own first hooks read these.
    EXPECT_THAT(popup.Size(), IsAt(1080, 2260));
    EXPECT_THAT(ScreenRect(popup).min, IsAt(0, 20));
    EXPECT_THAT(ScreenRect(popup).max, IsAt(540, 1150));

    Resize(768, 1024);
    // Here the height sets the scale: 1024 / 1920 equals 768 / 1440, so the width gains units
    // instead of the height.
    EXPECT_THAT(popup.Size(), IsAt(1440, 1920));
    EXPECT_THAT(ScreenRect(popup).max, IsAt(768, 1024));
}

TEST_F(UILayout, AStackLinesUpItsActiveChildren) {
    Show(R"("list": {
        "RectTransform": {"anchor": "Top", "pivot": [0.5, 1], "size": [400, 0]},
        "Stack": {"spacing": 10, "padding": [0, 5, 0, 20], "fit": true},
        "children": {"a": {"RectTransform": {"size": [100, 40]}}, "gone": {"active": false, "RectTransform": {}},
                     "b": {"RectTransform": {"size": [50, 60], "pivot": 0}}, "c": {"RectTransform": {}}}})");
    const auto centre = [&](std::string name) { return At<RectTransform>("list/" + name).WorldCenter(); };
    // Heights 40 + 60 + 100, two gaps of 10 and padding of 5 + 20 make 245. The inactive child
    // adds neither height nor a gap.
    EXPECT_THAT(At<RectTransform>("list").Size(), IsAt(400, 245));
    EXPECT_THAT(centre("a"), IsAt(500, 960));
    EXPECT_THAT(centre("b"), IsAt(500, 900));

    // Both lanes take the widest child's 100, so with the gap they span 395 to 605 and have
    // centres at 445 and 555. The first line is 60 high, as tall as b, which puts c's centre at
    // 980 - 60 - 10 - 50 = 860.
    At<Stack>("list").lanes = 2;
    Testing::RunFrames();
    EXPECT_THAT(centre("b"), IsAt(555, 950));
    EXPECT_THAT(centre("c"), IsAt(445, 860));

    At<Stack>("list").lanes = 1;
    At<Stack>("list").direction = Stack::Direction::Row;
    Testing::RunFrames();
    // Now the widths add up: 100 + 50 + 100 + 2 * 10 = 270, from 365 to 635 about the centre.
    EXPECT_EQ(At<RectTransform>("list").Size().x, 270);
    EXPECT_EQ(centre("a").x, 415);
    EXPECT_EQ(centre("c").x, 585);
}

TEST_F(UILayout, ABubbleGrowsWithItsTextAndThenWraps) {
    Show(R"("bubble": {"$ref": "common/Widgets#Bubble"})");
    auto& label = At<Label>("bubble/text");
    const auto sizeFor = [&](std::string text) {
        label.text = std::move(text);
        Testing::RunFrames();
        // The text must not be shrunk to fit, or the size comparisons below would prove nothing
        // about growing.
        EXPECT_EQ(label.GetLayout().FontSize(), label.style.fontSize) << label.text;
        return At<RectTransform>("bubble").Size();
    };
    const Vec2 word = sizeFor("Build"), line = sizeFor("Use your stars to build");
    EXPECT_GT(line.x, word.x + 200);
    EXPECT_EQ(line.y, word.y);

    const Vec2 lines = sizeFor("Use your stars to build, and complete more levels to earn more stars");
    EXPECT_LE(lines.x, 860);
    EXPECT_GT(lines.y, line.y);
}

TEST_F(UILayout, GlyphEditsLastUntilTheLabelChanges) {
    Show(R"("text": {"RectTransform": {"size": [400, 100]}, "Label": {"text": "Arc"}})");
    auto& label = At<Label>("text");
    // Writes straight into the label's laid out glyphs. The edit survives as long as that layout
    // is not rebuilt.
    label.GetLayout().Glyphs()[0].corners[0].y = 777;
    const int revision = label.Revision();

    // Colour and position do not affect the layout, so neither may rebuild it or raise the
    // revision.
    label.color.a = 0.5f;
    label.GetRect().SetAnchoredPosition({30, 30});
    EXPECT_EQ(label.GetLayout().Glyphs()[0].corners[0].y, 777);
    EXPECT_EQ(label.Revision(), revision);

    label.GetRect().SetSize({10, 10});
    // The revision has to rise before the layout is fetched again, so that holders of edited
    // glyphs can tell that their edits are gone.
    EXPECT_GT(label.Revision(), revision);
    EXPECT_NE(label.GetLayout().Glyphs()[0].corners[0].y, 777);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(UILayout, AMisspeltAnchorIsNamed) {
    EXPECT_THAT([&] { Show(R"("item": {"RectTransform": {"anchor": "Middle"}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("anchor")));
}

}  // namespace
}  // namespace Engine
