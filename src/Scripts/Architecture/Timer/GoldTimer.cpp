/*
 * Runs one countdown on a registered Timer and mirrors its start in a saved wall-clock stamp, so
 * that time away from the app counts too. StartCountdown starts the timer and writes the stamp;
 * each tick then reaches CheckCountdownEnd through OnTime, and EndCountdown announces the end,
 * resets the timer and drops the stamp. InitGoldTimer and OnFocusCheck recompute the elapsed time
 * from the stamp and check for the end at once. InitGoldTimer has to come first, since most of the
 * rest works on the shared goldTimer pointer.
 */
#include "Scripts/Architecture/Timer/GoldTimer.h"

#include <algorithm>
#include <limits>

#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/TimeConfig.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/TimeUtil.h"

namespace Quillmere::Scripts::GoldTimer {

namespace {

std::shared_ptr<Timer> goldTimer;

Timer& RequireTimer() {
    if (!goldTimer) throw std::logic_error("The gold timer has not been initialised.");
    return *goldTimer;
}

Data::GameConfigs::TimeConfig& Stamps() {
    return Data::GameArchives::GetConfig<Data::GameConfigs::TimeConfig>();
}

void Run() {
    Timer& timer = RequireTimer();
    timer.Start();
    // Removing the handler before adding it keeps a single subscription, however often the
    // countdown is started or restored.
    timer.OnTime -= CheckCountdownEnd;
    timer.OnTime += CheckCountdownEnd;
}

void RemoveStamp() {
    Stamps().RemoveTimeStamp(KEY_GOLD_TIMER_START);
    LogUtils::TimeLog("remove time stamp");
}

}  // namespace

Event<>& OnGoldTimerEnd() {
    static auto& ended = *new Event<>;
    return ended;
}

bool InGoldCollingDown() {
    return goldTimer && goldTimer->Running();
}

void InitGoldTimer() {
    goldTimer = TimerController::FindTimer(GoldTimerID);
    if (!goldTimer) goldTimer = Timer::CreateAndRegisterTimer(GoldTimerID);
    CheckSavedTime();
    CheckCountdownEnd(goldTimer->TimeF());
    LifeCircleManager::Instance().OnFocus += OnFocusCheck;
}

void StartCountdown() {
    Run();
    const std::string stamp = Strings::ToText(TimeUtil::NowToUnixTimeMilliseconds());
    Stamps().SaveTimeStamp(KEY_GOLD_TIMER_START, stamp);
    LogUtils::TimeLog("save or reset time stamp as " + stamp);
}

void EndCountdown() {
    // Listeners run before the reset, so they still see the time that was reached.
    OnGoldTimerEnd()();
    RequireTimer().Reset();
    RequireTimer().OnTime -= CheckCountdownEnd;
    RemoveStamp();
}

void CheckSavedTime() {
    const auto stamp = Stamps().GetTimeStamp(KEY_GOLD_TIMER_START);
    if (!stamp) return;
    LogUtils::TimeLog("read time stamp");
    LogUtils::TimeLog("read saved time stamp " + *stamp);
    const auto saved = Strings::Parse<std::int64_t>(*stamp);
    // A stamp that does not parse is dropped, or it would fail again at each check.
    if (!saved) return RemoveStamp();

    LogUtils::TimeLog(fmt::format("read lastTime {}", *saved));
    const std::int64_t now = TimeUtil::NowToUnixTimeMilliseconds();
    LogUtils::TimeLog(fmt::format("read current time {}", now));
    constexpr std::int64_t Furthest = std::numeric_limits<std::int64_t>::max() / 2;  // The difference cannot overflow.
    // Whole seconds, cut towards zero: a stamp 90,500 ms old gives 90. With 0 or a negative
    // result, as after the clock was set back, the timer is left as it is.
    const std::int64_t interval = (now - std::clamp(*saved, -Furthest, Furthest)) / 1000;
    LogUtils::TimeLog(fmt::format("current interval is {}", interval));

    if (interval < 0) {
        LogUtils::TimeLog(fmt::format("minus number in get coin time {}", interval));
    } else if (interval > 0) {
        const auto seconds = static_cast<float>(interval);
        LogUtils::ApplicationLog("reset gold timer as " + Strings::ToText(seconds));
        // Reset also stops the timer, so Run has to follow it.
        RequireTimer().Reset(seconds);
        Run();
    }
}

void CheckCountdownEnd(float) {
    // TimeI drops the fraction: with a Countdown of 300, 299.9 s goes on and 300.0 s ends.
    if (RequireTimer().TimeI() < Countdown) return;
    LogUtils::TimeLog("gold Timer is end, stop now");
    EndCountdown();
}

void OnFocusCheck(bool focused) {
    if (!focused || !InGoldCollingDown()) return;
    LogUtils::TimeLog("check gold Timer");
    CheckSavedTime();
    CheckCountdownEnd(goldTimer->TimeF());
}

void AddGoldListener(Delegate<float> listener) {
    if (goldTimer) goldTimer->OnTime += std::move(listener);
}

void RemoveGoldListener(const Delegate<float>& listener) {
    if (goldTimer) goldTimer->OnTime -= listener;
}

}  // namespace Quillmere::Scripts::GoldTimer
