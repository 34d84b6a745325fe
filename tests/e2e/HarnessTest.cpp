/*
 * Tests the test driver itself: the text commands, the picture of the window, the clocks and the
 * shutdown. Most tests send command lines through Run, which hands them to Execute and returns its
 * JSON answer, and then compare that answer with the state of the engine. They share a small scene
 * whose red button counts its clicks.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/UI/Button.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "StandIns/Outbox.h"
#include "Support/Support.h"
#include "drive/Protocol.h"

namespace Drive {
namespace {

using namespace Engine;

class Harness : public testing::Test {
protected:
    Harness() {
        // The constructor body runs after the members are initialised, so the scene is already
        // loaded and the button can be found.
        GameObject::Find("red")->Require<Button>().OnClick += [this] { ++clicks; };
    }
    Json Run(std::string_view line) { return Execute(game, line); }

    Driver game{{.firstScene = "Controls"}};
    int clicks = 0;
};

TEST_F(Harness, ListsReachableButtonsAtPointsThatClickThemAtAnySize) {
    EXPECT_EQ(Run("state")["buttons"],
              Json::parse(R"([{"path":"Canvas/red", "x":270, "y":240}, {"path":"Canvas/name", "x":270, "y":720}])"));
    Run("tap 270 240");
    EXPECT_EQ(clicks, 1);
    // A press that slides off the button before the release is no click, so the count stays at 1.
    for (const char* line : {"press 270 240", "move 20 20", "release"}) Run(line);
    EXPECT_EQ(clicks, 1);

    Run("resize 1000x400");
    // Red keeps its relative place: half of 1000 across and a quarter of 400 down.
    EXPECT_EQ(game.WaitForButton("red"), Vec2(500, 100));
    Run("click red");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(Run("click covered").value("error", ""), testing::HasSubstr("in vain for the button covered"));

    // Backspace takes off the exclamation mark, which is why the text expected below ends in
    // "bolts".
    for (const char* line : {"click name", "type Nuts and bolts!", "key Backspace", "key Enter"}) Run(line);
    EXPECT_TRUE(game.Look().HasText("Nuts and bolts"));
}

TEST_F(Harness, DrawsTheWholeWindowTheRightWayUp) {
    EXPECT_EQ(game.Shot().At(270, 240), Color::Hex(0xFF0000));
    game.Resize({1000, 400});
    const Graphics::Screenshot wide = game.Shot();
    EXPECT_EQ(wide.width, 1000);
    // The same point a tap would use, counted from the top; in a flipped picture red would sit at
    // y 300 instead.
    EXPECT_EQ(wide.At(500, 100), Color::Hex(0xFF0000));
    EXPECT_EQ(wide.At(500, 200), Color::Hex(0x0000FF));
    EXPECT_GE(Run("frames 3")["draw_calls"], 1);
}

TEST_F(Harness, InTheBackgroundOnlyTheClockMovesAndUnderACoverOnlyGameTimeStands) {
    const double gameTime = Time::Now();
    const double realTime = Clock::Realtime();
    for (const char* line : {"pause", "tap 270 240", "wait 60", "resume"}) Run(line);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_NEAR(Clock::Realtime(), realTime + 60, 0.1);

    Connection ad = Foreground::Cover("reward");
    EXPECT_EQ(Run("state")["ad"], "reward");
    Run("tap 270 240");
    // Two taps, one click: the tap sent in the background is lost, while the one under the cover
    // still lands although game time stands.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Time::Now(), gameTime);

    // The cover lasts as long as its connection. Once it is cut, game time runs on from where it
    // stopped, gaining just the half second waited.
    ad.Disconnect();
    Run("wait 0.5");
    EXPECT_NEAR(Time::Now(), gameTime + 0.5, 1e-6);
}

TEST_F(Harness, QuittingPausesFirstAndWaitsForTheWriters) {
    // The event is written only when the pause arrives, so finding it on disk after Quit proves
    // both that the pause came and that the pending write was finished.
    Application::OnPause() += [](bool) { StandIns::Outbox::AppendEvent("test", "paused", {}); };
    game.Quit();
    EXPECT_THAT(Files().ReadAll(Testing::DataFolder() / "outbox/test.jsonl"), testing::HasSubstr("paused"));
}

TEST_F(Harness, ABadCommandIsAnErrorAndDoesNothing) {
    const auto frames = Time::FrameCount();
    // Covers unknown words, missing, surplus and out-of-range arguments, and an unwritable path.
    // None may advance a frame, and "quit now" must not quit.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1 2", "tap 1", "tap 1 x",
                             "frames 0", "resize 5x5", "key F13", "shot", "shot /no/such/folder/a.png", "quit now"}) {
        EXPECT_TRUE(Run(line).contains("error")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(HarnessState, ListsTheOpenPanelsBottomFirst) {
    using namespace Quillmere::Scripts;
    // The assets must be in place before the Driver starts, because it loads its first scene from
    // them.
    Testing::WriteAsset("scenes/GameHome.json", R"({"children": {"$ref": "common/Stage"}})");
    for (const std::string name : {"Setting", "Locale"}) {
        Testing::WriteAsset("catalog/Panel/" + name + ".json", R"({"CanvasGroup": {}, "BasePanel": {}})");
    }
    Driver game({.firstScene = "GameHome"});
    UIManager::Instance().PushPanel(PanelType::Setting);
    UIManager::Instance().PushPanel(PanelType::Locale);
    game.WaitForPanel("Locale");
    EXPECT_THAT(game.Look().panels, testing::ElementsAre("Setting", "Locale"));
}

}  // namespace
}  // namespace Drive
