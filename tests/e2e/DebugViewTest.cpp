/*
 * Drives the game through its in-game debug strip under a debug package name, and checks that a
 * release package has neither the strip nor its buttons. The tests open the strip with OpenStrip,
 * then press its buttons, and Enter feeds the shared text box that some of those buttons bring up.
 */
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Util/ConsoleCommands.h"
#include "Scripts/Util/DebugView/DebugView.h"
#include "Support/Support.h"
#include "drive/Home.h"
#include "e2e/Player.h"

namespace {

using namespace Quillmere::Scripts;
namespace SceneModelSettings = Data::Collections::SceneModelSettings;

const App::Options DebugPackage{.package = "com.example.quillmere.test"};

void OpenStrip(Drive::Driver& game) {
    for (int tap = 0; tap < 2; ++tap) game.Click("DebugView/show");
}

// Submits with the Enter key, then waits 3 seconds so that a level load or command has run before
// the caller looks.
void Enter(Drive::Driver& game, std::string_view button, std::string_view text) {
    game.Click(button);
    game.Click("input/input");
    game.Type(text);
    game.PressKey(Input::Key::Enter);
    game.Wait(3);
}

TEST(DebugView, IsAbsentFromAReleasePackage) {
    Testing::Player game;
    game.Begin();
    EXPECT_FALSE(DebugView::Instance);
    EXPECT_FALSE(game.Look().FindButton("show"));
    EXPECT_FALSE(game.Look().FindButton("console"));
}

TEST(DebugView, JumpsBetweenLevelsAndWinsThem) {
    Testing::Player game(DebugPackage);
    game.Begin();
    OpenStrip(game);
    game.Click("Ad Open");
    EXPECT_TRUE(AdManager::DebugNoAd);

    Enter(game, "Goto", "12");
    // Text that is no number must leave the player at level 12.
    Enter(game, "Goto", "abc");
    EXPECT_EQ(game.Level().number, 12);
    game.Click("Goto");
    game.Click("input/input");
    game.Type("30");
    // Closing the box must discard the typed 30: Next then leads from 12 to 13, and Last back to
    // 12.
    game.Click("input/close");
    for (const auto& [button, number] : {std::pair{"Next", 13}, {"Last", 12}}) {
        game.Click(button);
        game.Wait(3);
        EXPECT_EQ(game.Level().number, number);
    }
    Enter(game, "Goto Special", "2");
    EXPECT_EQ(game.Level().mode, "Special");

    game.Click("Log Mode");
    game.WaitForText("LogType\nClose");
    game.Click("Victory");
    game.WaitForPanel("Victory");
    EXPECT_EQ(game.Look().errors, 0);
}

TEST(DebugView, BuildsADioramaAndLeavesTheLockAsItWas) {
    Drive::Driver game(DebugPackage);
    Drive::Home::Install(game, {.built = 5, .stars = 0});
    Drive::Home::WaitUntilIdle(game);
    OpenStrip(game);
    game.Click("解鎖場景");
    game.WaitForText("請打開場景調試");

    game.Click("場景調試 关");
    for (int tap = 0; tap < 2; ++tap) game.Click("解鎖場景");
    game.Wait(1);
    game.Wait(25);

    EXPECT_EQ(SceneModelSettings::GetFirstUnCompleteSceneID(), 2);
    EXPECT_EQ(SceneModelSettings::SceneLockCount, 0);

    // Static, because the unary plus turns the lambda into a plain function pointer, which cannot
    // capture a local.
    static int heard = 0;
    ConsoleCommands::Register("probe", "", +[](int value) { heard = value; });
    Enter(game, "console", "probe 7");
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(game.Look().errors, 0);
}

}  // namespace
