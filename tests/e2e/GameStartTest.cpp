/*
 * Checks the launch sequence from the first frame to the first playable scene: the terms panel,
 * the progress bar, the choice between level and home, the version records, the analytics events
 * and the log switch. Saved state comes from RunEarlierProcess, whose game has ended before the
 * tested Driver starts and reads what it left. The events are read back through Driver::Events,
 * and the bar is measured on the live GameStart object.
 */
#include "Engine/Core/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Foundation/DebugBox/ConsolePanel.h"
#include "Foundation/DebugBox/DebugBox.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/GameConfigs/VersionConfig.h"
#include "Scripts/Logic/GameStart/GameStart.h"
#include "Scripts/Util/RaycastUtilities.h"
#include "Support/Support.h"
#include "drive/Driver.h"

namespace Quillmere::Scripts {
namespace {

using Data::GameArchives::GetConfig;
using Data::GameConfigs::UserConfig;
using Data::GameConfigs::VersionConfig;
using Drive::Driver;

std::vector<Json> Events(std::string_view name) {
    return Driver::Events("firebase", name);
}

// The bar's width over its full width, so 1 means full. The lookup is dereferenced unchecked, so
// call this only while a GameStart object exists, before the next scene replaces it.
float BarShare() {
    const GameStart& start = *GameObject::FindOfType<GameStart>();
    return start.progressImageRect->Size().x / start.endProgressWidth;
}

TEST(GameStart, AFirstLaunchWaitsForTheTermsThenLoadsTheFirstLevel) {
    Driver game;
    const float empty = BarShare();
    game.Wait(3);
    EXPECT_THAT(game.Look().panels, testing::ElementsAre("Privacy"));
    // Three seconds behind the terms have not moved the bar at all, and no scene load has begun:
    // loading waits for the acceptance.
    EXPECT_EQ(BarShare(), empty);
    EXPECT_FALSE(SceneController::SceneLoadAsyncOperation);
    EXPECT_FALSE(GameObject::Find("InGameDebug"));
    EXPECT_FALSE(Log::IsEnabled());

    const Vec2 accept = game.WaitForButton("button");
    game.Tap(accept);
    // The second tap at the same point must not count as another acceptance; the single
    // privacy_click below proves it.
    game.Tap(accept);
    game.Wait(1.15);
    EXPECT_NEAR(BarShare(), 0.6, 0.02);
    // The times add up: the bar stands near 0.6 at 1.15 seconds after the taps and is full at 1.15
    // + 0.55 = 1.7 seconds.
    game.Wait(0.55);
    EXPECT_NEAR(BarShare(), 1, 0.02);
    game.WaitForScene("GameMain");
    EXPECT_TRUE(RaycastUtilities::PointerIsOverUI({270, 480})) << "the mask outlasts the scene";
    game.WaitForPanel("StartBanner");

    EXPECT_EQ(game.Look().errors, 0);
    EXPECT_TRUE(GetConfig<UserConfig>().IsPassWelcome());
    EXPECT_EQ(GetConfig<VersionConfig>().InstallVersion(), Application::Info().version);
    // An ASSERT, since the next line indexes the first event and must not run on an empty list.
    ASSERT_EQ(Events("app_first_open").size(), 1u);
    EXPECT_EQ(Events("app_first_open")[0].at("app_version"), Application::Info().version);
    EXPECT_TRUE(Events("app_init").empty());
    EXPECT_EQ(Events("privacy_pv").size(), 1u);
    EXPECT_EQ(Events("privacy_click").size(), 1u);
}

TEST(GameStart, TheWelcomeComesBackUntilItIsAccepted) {
    Testing::RunEarlierProcess([] { Driver().Wait(1); });
    Driver game;
    game.WaitForPanel("Privacy");
}

TEST(GameStart, APlayerWithAWinStartsAtHomeAndAnUpdateIsRecorded) {
    // Leaves the archive of a player who accepted the terms, won level 1 and last ran version 0.9.
    // The launch below must keep 0.9 as the install version and move only the current version on.
    Testing::RunEarlierProcess([] {
        Driver game;
        GetConfig<UserConfig>().SetIsPassWelcome(true);
        GetConfig<UserConfig>().SetMaxNormalLevel(1);
        GetConfig<VersionConfig>().SetInstallVersion("0.9");
        GetConfig<VersionConfig>().SetCurrentVersion("0.9");
    });
    Driver game;
    game.WaitForScene("GameHome");
    EXPECT_EQ(Events("app_init").size(), 1u);
    EXPECT_EQ(GetConfig<VersionConfig>().InstallVersion(), "0.9");
    EXPECT_EQ(GetConfig<VersionConfig>().CurrentVersion(), Application::Info().version);
}

TEST(GameStart, ADebugPackageLogsItsStagesInOrder) {
    // Declared before the Driver, so that lines written while the game starts are caught too.
    Testing::LogCapture log;
    Driver game({.package = "com.example.quillmere.test"});
    game.Click("button");
    game.WaitForScene("GameMain");
    EXPECT_TRUE(GameObject::Find("InGameDebug"));

    auto started = log.Lines();
    // Keeps only the lines announcing that a task starts, so unrelated log lines cannot disturb
    // the comparison of the order.
    std::erase_if(started, [](const std::string& line) { return line.find("开始执行任务") == std::string::npos; });
    using testing::HasSubstr;
    EXPECT_THAT(started,
                testing::ElementsAre(HasSubstr("ExperimentModule"), HasSubstr("DataModule"), HasSubstr("SceneModule")));
}

// A release package logs nothing until a developer moves it into the sandbox, and stops again on leaving it.
TEST(GameStart, TheSandboxTurnsTheLogOnAndProductionOff) {
    Testing::LogCapture log;
    Driver game;
    game.Wait(1);
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_EQ(game.Command("-mode s"), "handled");
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_EQ(game.Command("-mode p"), "handled");
    EXPECT_FALSE(Log::IsEnabled());
    // The switch to production is still logged, so its message must be written before the log goes
    // off.
    EXPECT_TRUE(log.Contains("Environment changed from SandBox to Production"));
    EXPECT_FALSE(log.Contains("Environment changed from Production to SandBox")) << "written while the log was off";
}

// The mediation SDK's log starts with its first line, shown or not, and brings the console's command with it.
TEST(GameStart, TheConsoleOpensInAReleasePackageToo) {
    Driver game;
    game.Wait(1);
    ASSERT_EQ(game.Command("-virtualLog 1"), "handled");
    game.Wait(0.1);
    ASSERT_TRUE(ZUV::Box::DebugBox::Get());
    EXPECT_TRUE(ZUV::Box::DebugBox::Get()->FindSingleWindowByPanel<ZUV::Box::ConsolePanel>());
}

// Each parameter pairs a link's index within the description text with the event its tap must
// report.
class WelcomeLink : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(WelcomeLink, OpensItsPage) {
    const auto [link, event] = GetParam();
    Driver game;
    game.WaitForButton("button");
    auto& text = GameObject::Find("description_container/description")->Require<Label>();
    const Rect box = ScreenRect(text.GetRect());
    // Probes the text box every 5 units, row by row, and keeps the points that hit the wanted
    // link. The middle entry is tapped because it tends to lie away from the link's edges, and
    // every entry has passed LinkAt, even where the link wraps over two rows.
    std::vector<Vec2> onLink;
    for (float y = box.min.y; y < box.max.y; y += 5) {
        for (float x = box.min.x; x < box.max.x; x += 5) {
            if (text.LinkAt({x, y}) == link) onLink.emplace_back(x, y);
        }
    }
    ASSERT_FALSE(onLink.empty());

    // The probed points are in screen coordinates while Tap takes window ones, hence the
    // conversion.
    game.Tap(game.GetDisplay().ToWindow(onLink[onLink.size() / 2]));
    game.Wait(3);
    ASSERT_EQ(Events(event).size(), 1u);
    EXPECT_EQ(Events(event)[0].at("click_scene"), "welcome");
    EXPECT_FALSE(game.Look().FindButton("content_container/button")) << "the page lies over the welcome";
    EXPECT_EQ(game.Look().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(GameStart, WelcomeLink,
                         testing::Values(std::pair{0, "terms_of_service_click"}, std::pair{1, "privacy_policy_click"}));

}  // namespace
}  // namespace Quillmere::Scripts
