/*
 * Checks how the game keeps time and reacts when the app goes away: focus events, named timers,
 * the gold countdown and the per-level figures. Time passes when a test calls RunSeconds or
 * Clock::Advance, so expected durations are known up to a small tolerance. Callbacks append to the
 * fixture's notes, whose order is then compared. LifeCycle, Timers and LevelAnalytics are aliases
 * of FrameworkTest, which gives one fixture several suite names.
 */
#include "Engine/Core/Application.h"
#include "Scripts/Architecture/FrameworkTest.h"
#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Architecture/Timer/GoldTimer.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/GameConfigs/TimeConfig.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Support/RecordingAnalysis.h"

namespace Quillmere::Scripts {

namespace {

using testing::ElementsAre;
using Testing::RunSeconds;

using LifeCycle = FrameworkTest;
using Timers = FrameworkTest;
using LevelAnalytics = FrameworkTest;

TEST_F(LifeCycle, OnlyThePlayersOwnPausesAreReported) {
    const auto& analysis = Testing::RecordingAnalysis::Publish();
    LifeCircleManager::Instance().OnFocus += [&](bool focused) { notes.push_back(focused ? "back" : "away"); };
    LifeCircleManager::Instance().OnFocusHasAd += [&](bool ad) { notes.push_back(ad ? "ad" : "no ad"); };

    // Set once and not cleared here: the first return notes "ad" and the second "no ad", so coming
    // back uses the flag up. The analysis therefore holds just the second round trip.
    Data::Collections::GameSettings::IsAdPause = true;
    for (const bool paused : {true, false, true, false}) Application::SetPaused(paused);
    EXPECT_THAT(notes, ElementsAre("away", "back", "ad", "away", "back", "no ad"));
    EXPECT_THAT(analysis.EventTexts(), ElementsAre(testing::StartsWith("app_quit"), "app_open => {open_scene:icon}"));
}

TEST(LevelStatistics, APauseSavesThem) {
    Testing::RunEarlierProcess([] {
        App::RegisterComponents();
        Data::GameArchives::RegisterArchives();
        Testing::Instantiate(R"({"LifeCircleManager": {}})");
        AnalysisMediation::OneLevelInfo().LevelStart(4, LevelMode::Special, true);
        // The lambda makes no save of its own, so the record has to reach storage through the
        // pause.
        Application::SetPaused(true);
    });
    Data::GameArchives::RegisterArchives();
    EXPECT_EQ(Data::GameArchives::AnalysisLevelContainer().GetAnalysisLevelData(4, LevelMode::Special).restartNum, 1);
}

TEST_F(Timers, CountWhileRunningAndMayLeaveDuringATick) {
    const auto timer = Timer::CreateAndRegisterTimer("a");
    const Testing::LogCapture log;
    // The name is taken, so this logs and still returns a timer that can be called, but one that
    // no tick reaches: its TimeF stays 0 even after Start.
    const auto orphan = Timer::CreateAndRegisterTimer("a");
    EXPECT_THAT(log.Lines(), ElementsAre("指定的计时器已存在-[a]"));

    orphan->Start();
    RunSeconds(1);
    timer->OnTime += [&](float) {
        // Completing here removes the timer from the controller in the middle of its own tick.
        if (timer->TimeI() == 2) timer->Complete();
    };
    timer->Start();
    RunSeconds(5);
    EXPECT_NEAR(timer->TimeF(), 2, 0.02);
    // Counted from creation and not from Start: 1 second before Start plus the 2 until Complete.
    EXPECT_NEAR(timer->UnpausedTime(), 3, 0.02);
    EXPECT_EQ(TimerController::FindTimer("a"), nullptr);
    EXPECT_EQ(orphan->TimeF(), 0);
}

struct GoldCountdown : FrameworkTest {
    GoldCountdown() { GoldTimer::OnGoldTimerEnd() += Note("end"); }

    Data::GameConfigs::TimeConfig& stamps = Data::GameArchives::GetConfig<Data::GameConfigs::TimeConfig>();
};

TEST_F(GoldCountdown, GoesOnWhileTheAppIsAway) {
    GoldTimer::InitGoldTimer();
    GoldTimer::StartCountdown();
    Application::SetPaused(true);
    // Time away counts in full: 297 + 2.5 = 299.5 seconds leave the countdown running, and one
    // more second ends it.
    Clock::Advance(297);
    Application::SetPaused(false);
    RunSeconds(2.5);
    EXPECT_TRUE(GoldTimer::InGoldCollingDown());
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("end"));
    EXPECT_FALSE(stamps.HasTimeStamp(GoldTimer::KEY_GOLD_TIMER_START));
}

TEST_F(GoldCountdown, StartsUpFromAnyStamp) {
    const auto ago = [](std::int64_t milliseconds) { return std::to_string(Clock::UnixMilliseconds() - milliseconds); };
    // A stamp under a second old or in the future is kept but starts nothing, and an unreadable
    // one is dropped. The age of 2^32 + 5000 ms would look like 5 seconds if cut to 32 bits, and
    // subtracting the lowest 64-bit number overflows; both must count as long over.
    const struct {
        std::string stamp;
        bool ends, runs, kept;
    } cases[] = {
        {ago(999), false, false, true},
        {ago(-5000), false, false, true},
        {"yesterday", false, false, false},
        {ago(400'000), true, false, false},
        {ago((1LL << 32) + 5000), true, false, false},
        {"-9223372036854775808", true, false, false},
        {ago(200'000), false, true, true},
    };
    for (const auto& [stamp, ends, runs, kept] : cases) {
        SCOPED_TRACE(stamp);
        notes.clear();
        stamps.SaveTimeStamp(GoldTimer::KEY_GOLD_TIMER_START, stamp);
        GoldTimer::InitGoldTimer();
        EXPECT_EQ(notes.size(), ends ? 1u : 0u);
        EXPECT_EQ(GoldTimer::InGoldCollingDown(), runs);
        EXPECT_EQ(stamps.HasTimeStamp(GoldTimer::KEY_GOLD_TIMER_START), kept);
    }
}

TEST_F(LevelAnalytics, EachLevelGetsItsOwnTimeOnce) {
    OneLevelInfo& level = AnalysisMediation::OneLevelInfo();
    level.LevelStart(0, LevelMode::Classic, false);
    RunSeconds(1);
    level.LevelStart(0, LevelMode::Classic, true);
    RunSeconds(1);
    level.OnBack();
    RunSeconds(1);
    // A restart goes on with the same time, 1 + 1 seconds, and the second after OnBack is left
    // out.
    EXPECT_NEAR(level.LevelTime(), 2, 1e-3);
    EXPECT_EQ(level.StartNum(), 2);
    EXPECT_EQ(level.RestartNum(), 1);

    level.LevelStart(0, LevelMode::Special, false);
    RunSeconds(0.5);
    level.LevelVictory();
    RunSeconds(1);
    EXPECT_NEAR(level.LevelTime(), 0.5, 1e-3);
}

TEST_F(LevelAnalytics, GapsAreMeasuredFromTheLastCountedAction) {
    ActionInfo action;
    FinishInfo finish;
    action.FinishAction(GameAction::Active);
    finish.OnFinish(1, 3, Note("first"));
    EXPECT_EQ(action.IntervalTime(), 0);
    EXPECT_EQ(finish.StepAfterLast(), 0);

    RunSeconds(1);
    // Bolt 1 has been counted, so this neither calls its note nor moves the reference point. The
    // next gap is thus 2 seconds and 8 - 3 = 5 steps, not 1 second and 3 steps.
    finish.OnFinish(1, 5, Note("the same bolt again"));
    RunSeconds(1);
    action.FinishAction(GameAction::Undo);
    finish.OnFinish(2, 8, Note("second"));
    EXPECT_NEAR(action.IntervalTime(), 2, 1e-3);
    EXPECT_NEAR(finish.TimeAfterLast(), 2, 1e-3);
    EXPECT_EQ(finish.StepAfterLast(), 5);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

}  // namespace

}  // namespace Quillmere::Scripts
