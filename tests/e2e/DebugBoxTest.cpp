/*
 * Drives the debug box inside a running game: the console and its list, the alerts, the menu with
 * its panels, and the forcing of experiment groups. Tester starts the game under the debug package
 * and looks up the box's texts among the items that Gui lists; choosing one means finding it and
 * tapping its point. Some tests open a window directly, others go through the command or the
 * buttons a person would use, and most then check that the game behind is shielded, free again or
 * without errors.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Platform.h"
#include "Engine/Core/Workers.h"
#include "Foundation/DebugBox/ConsolePanel.h"
#include "Foundation/DebugBox/DebugBox.h"
#include "Foundation/DebugBox/DebugWindow.h"
#include "Foundation/DebugBox/EnvironmentPanel.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Scripts/Logic/Experiment/BaseExperiment.h"
#include "Support/Support.h"
#include "e2e/Player.h"

namespace ZUV::Box {
namespace {

using namespace Engine;
using namespace Foundation::Experiment;

class Tester : public Testing::Player {
public:
    explicit Tester(WindowSize size = {540, 960}) : Player({.size = size, .package = "com.example.quillmere.test"}) {
        Begin();
    }

    // The window point of the last text of the debug box that ends so.
    std::optional<Vec2> Find(std::string_view ending) {
        // Lets the box draw the result of the last tap or key before its items are read.
        Wait(0.25);
        std::optional<Vec2> point;
        for (const Gui::Item& item : Gui::Items()) {
            // Runs on after a match, so the last one counts. Gui measures y from the bottom and a
            // tap from the top: in a window 960 high, 100 becomes 860.
            if (item.text.ends_with(ending))
                point = Vec2(item.screenPoint.x, GetDisplay().Size().y - item.screenPoint.y);
        }
        return point;
    }

    void Choose(std::string_view ending) {
        const auto point = Find(ending);
        // Throws, because the steps that follow a missed tap would make no sense.
        if (!point) throw std::runtime_error("The debug box does not show " + std::string(ending));
        Tap(*point);
    }
};

TEST(DebugConsole, OpensOnceCapturesFromThenOnAndShieldsTheGame) {
    Tester game({1080, 2340});
    Log::SetEnabled(true);
    Log::Warning("too early");
    // The command is given twice, and still there is one window.
    for (int time = 0; time < 2; ++time) game.Command("-virtualLog 1");
    game.Wait(0.1);
    const SingleWindow& window = *DebugBox::Get()->FindSingleWindowByPanel<ConsolePanel>();
    EXPECT_EQ(window.WindowId(), 1015);
    EXPECT_EQ(window.WindowRect.size, Vec2(480, 625));
    EXPECT_NEAR(window.WindowRect.position.y, 167.5, 0.5);
    // A length of 480 covers 1060 pixels here, so 812.5 becomes about 1794, and with the offset of
    // 110 the button lies near 1904.
    EXPECT_NEAR(game.Find("关闭")->y, 110 + 812.5 * 1060 / 480, 2);
    EXPECT_TRUE(game.Look().buttons.empty());

    Log::Warning("loose nut");
    LogCache::PushLog(4, "Net", "螺母 up");
    // A level outside the known ones throws instead of being stored.
    EXPECT_THROW(LogCache::PushLog(8, "", ""), std::out_of_range);
    EXPECT_TRUE(game.Find("]【信息】 Net:螺母 up"));
    EXPECT_FALSE(game.Find("too early"));
    std::string copied;
    // Catches what the box copies, so that the real clipboard is left alone.
    Platform::Get().copyToClipboard = [&](const std::string& text) { copied = text; };
    game.Choose("]【警告】 :loose nut");
    game.Choose("loose nut");
    EXPECT_THAT(copied, testing::StartsWith("loose nut\n\n"));

    // The number counts the captured warnings: "too early" is not among them. Tapping the mark
    // hides their rows, and tapping it again brings them back.
    game.Choose("✔Warning[1]");
    EXPECT_FALSE(game.Find(":loose nut"));
    game.Choose("  Warning[1]");
    game.Choose("☐正则匹配");
    // The filter field is reached by its distance from the button beside it.
    game.Tap(*game.Find("清除") + Vec2(200, 0));
    // A lone bracket is no valid pattern and must match nothing without failing. The rest
    // completes it to "(l|x)o+se", which fits "loose".
    game.Type("(");
    EXPECT_FALSE(game.Find(":loose nut"));
    game.Type("l|x)o+se");
    EXPECT_TRUE(game.Find(":loose nut"));
    EXPECT_FALSE(game.Find(":螺母 up"));

    game.Choose("清除");
    // Stops the listening, so the next warning is not counted and the number stays 0.
    game.Choose("☑监听中");
    Log::Warning("loose again");
    EXPECT_TRUE(game.Find("✔Warning[0]"));
    game.Choose("关闭");
    EXPECT_FALSE(game.Find("关闭"));
    EXPECT_TRUE(game.Look().FindButton("restartGroup/restart"));
}

TEST(DebugConsole, LaysOutOnlyTheRowsInViewAndFollowsKeysAndNewLines) {
    Tester game;
    DebugBox::OpenPanel<ConsolePanel>();
    for (int line = 0; line < 10'000; ++line)
        LogCache::PushLog({.level = LogLevel::Info, .message = fmt::format("line {}.", line)});
    // Picks a row, after which the list follows the keys.
    game.Choose(":line 3.");
    // With 10,000 lines stored, a small number of items shows that rows out of view are not laid
    // out.
    EXPECT_LT(Gui::Items().size(), 50);
    game.PressKey(Input::Key::End);
    EXPECT_TRUE(game.Find(":line 9999."));
    game.PressKey(Input::Key::Home);
    EXPECT_TRUE(game.Find(":line 3."));
    game.Choose("锁定滚动");
    LogCache::PushLog(6, "", std::string(100'000, 'x'));
    LogCache::PushLog(6, "", "newest");
    EXPECT_TRUE(game.Find(":newest"));
    // The pattern has to run through the line of 100,000 characters and finds no z at its end, so
    // it must come back empty and not exhaust the stack.
    EXPECT_TRUE(LogCache::GetLogEntries(16, true, "^(x|y)*z").empty());
}

TEST(DebugListView, KeysMoveTheSelectionAndScrollItIntoView) {
    using enum Input::Key;
    // Rows are 20 high and the view 300, so 15 fit, and scrolling starts at 45. Down from row 16
    // selects 17, whose lower edge is at 360, so the scroll becomes 360 - 300 = 60. Up to row 2
    // needs its upper edge, 40. Three rows fill just 60, so there the scroll goes to 0.
    const struct {
        int rows, row;
        Input::Key key;
        int selected;
        float scroll;
    } cases[]{{100, 5, Down, 6, 45},       {100, 16, Down, 17, 60}, {100, 3, Up, 2, 40},     {100, 99, Down, 99, 1700},
              {100, 5, PageDown, 20, 120}, {100, 5, PageUp, 0, 0},  {100, 5, End, 99, 1700}, {3, 0, End, 2, 0}};
    for (const auto& each : cases) {
        ListViewState state{.row = each.row, .scrollPos = {0, 45}, .totalRows = each.rows, .rowHeight = 20};
        EXPECT_TRUE(ListViewShared::SendKey({state, 300}, each.key, 1));
        EXPECT_EQ(std::pair(state.row, state.scrollPos.y), std::pair(each.selected, each.scroll));
    }
}

TEST(DebugAlerts, TheNewestShowsFirstAndAnActionMayRaiseAnother) {
    Tester game;
    DebugBox::Alert("first", MessageType::Error);
    // A blank message raises no alert: after "third" and "first" are confirmed, no window is left.
    DebugBox::Alert(" ", MessageType::Info);
    DebugBox::Message({MessageType::Warning, "second", "go", [] { DebugBox::Alert("third", MessageType::Info); }});
    EXPECT_FALSE(game.Find("first"));
    const Vec2 text = *game.Find("second");
    // Drags the alert down by 100. The ones that follow appear at the old height again, so the
    // move does not carry over.
    game.Press(text);
    game.Move(text + Vec2(0, 100));
    game.Release();
    EXPECT_NEAR(game.Find("second")->y, text.y + 100, 2);

    game.Choose("go");
    for (const char* message : {"third", "first"}) {
        EXPECT_NEAR(game.Find(message).value().y, text.y, 1);
        game.Choose("确定");
    }
    game.Wait(0.1);
    EXPECT_FALSE(DebugBox::Get()->FindWindow<AlertWindow>());
}

TEST(DebugMenu, OffersThePanelsByPriorityAndCollapsesToWhereItWas) {
    Tester game;
    // Holds back the background work, so that the menu can be seen waiting for its panels.
    Workers::Hold(true);
    DebugBox::Run();
    DebugBox::CloseDebugWindow();  // Before its panels are made.
    DebugBox::Run();
    game.Wait(2.5);
    const Vec2 bubble = *game.Find("FPS");
    game.Tap(bubble);
    EXPECT_TRUE(game.Find("请等待..."));
    Workers::Hold(false);
    EXPECT_TRUE(game.Find("分组实验为空..."));
    DebugBox::Back();
    EXPECT_EQ(game.Find("FPS"), bubble);

    game.Tap(bubble);
    EXPECT_LT(game.Find("分组实验")->x, game.Find("系统日志")->x);
    // The measured rate may round to either number.
    EXPECT_THAT(DebugBox::Get()->FindWindow<DebugWindow>()->WindowTitle(),
                testing::AnyOf("ZUV[FPS:59]", "ZUV[FPS:60]"));
    game.Choose("开发环境");
    EXPECT_TRUE(game.Find("System Information"));
    EXPECT_FALSE(game.Look().buttons.empty());
    game.Choose("当前页卡拦截事件");
    EXPECT_TRUE(game.Look().buttons.empty());

    game.Choose("屏幕信息");
    EXPECT_TRUE(game.Find("分辨率：540x960"));
    game.Choose("内存信息");
    game.Choose("卸载未使用的资源");
    game.Choose("使用GC垃圾回收");
    game.Choose("美术品质");
    // Three levels, with the lowest named twice: a further step down from it changes nothing.
    for (const char* level : {"High [最高]", "Medium", "Low [最低]", "Low [最低]"}) {
        EXPECT_TRUE(game.Find(level));
        game.Choose("降低一级图形质量");
    }
    game.Choose("项目信息");
    game.Choose("返回");
    EXPECT_EQ(game.Find("FPS"), bubble);
    EXPECT_EQ(game.Look().errors, 0);

    game.Tap(bubble);
    game.Choose("开发环境");
    // Comes last, since it asks the game to quit.
    game.Choose("退出程序");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(DebugExperiments, AGroupCanBeForcedReleasedAndForgotten) {
    Testing::WriteAsset("resources/ExperimentSettings.json", R"({
        "remoteExperiments": [{"id": 2, "experimentName": "skin", "variantInfos": [
            {"group": 1, "arguments": [{"key": "k", "value": "1"}]}, {"group": 2, "arguments": [{"key": "k", "value": "2"}]}]}],
        "localExperiments": [{"id": 1, "experimentName": "pace", "weights": [1, 0, 0]}]})");
    Tester game;
    for (int tap = 0; tap < 2; ++tap) game.Click("DebugView/show");
    game.Click("Exp Panel");
    EXPECT_TRUE(game.Find("当前分组:A【分组数：3】【来源:OriginGroup】"));
    EXPECT_TRUE(game.Find("当前分组:-【分组数：2】【来源:OriginGroup】"));

    // The weights put the player in A, so C can only come from the forcing, and releasing it must
    // lead back to A.
    game.Choose("C");
    EXPECT_TRUE(Quillmere::Scripts::Logic::Experiment::BaseExperiment("pace", {}).IsExpC());
    game.Choose("取消强制分组");
    EXPECT_EQ(ExperimentClient::WhichGroup("pace"), ExperimentGroup::A);
    game.Choose("确定");

    // Find takes the last match, so this is the group button of the lower experiment, "skin",
    // whose second group has k as 2.
    game.Choose("B");
    game.Choose("配置详情");
    EXPECT_TRUE(game.Find("k=2\n") || game.Find("k=2"));
    game.Choose("确定");
    game.Choose("清除实验存档");
    // Clearing asks first: after a cancel the experiment must still be listed, after a consent it
    // must be gone.
    game.Choose("取消");
    EXPECT_TRUE(game.Find("实验名:skin"));
    game.Choose("清除实验存档");
    game.Choose("继续");
    EXPECT_TRUE(game.Find("清除实验存档成功!"));
    EXPECT_FALSE(game.Find("实验名:skin"));
    EXPECT_TRUE(Quillmere::Scripts::Logic::Experiment::BaseExperiment("skin", {}).IsExpA()) << "no group counts as A";
    EXPECT_EQ(game.Look().errors, 0);
}

}  // namespace
}  // namespace ZUV::Box
