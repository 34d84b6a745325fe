/*
 * Keeps timers in a table by id and advances them by the time between frames.
 * TimerController::Update measures the step and hands it to each timer, which adds it to its
 * totals and, while running, raises OnUpdate and then OnTime. Callbacks may register, complete or
 * reset timers during the pass, because it walks a copy of the table.
 */
#include "Scripts/Architecture/Timer/Timer.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Time.h"

namespace Quillmere::Scripts {

namespace {

OrderedMap<std::string, std::shared_ptr<Timer>>& Timers() {
    static auto& timers = *new OrderedMap<std::string, std::shared_ptr<Timer>>;
    return timers;
}

}  // namespace

std::shared_ptr<Timer> Timer::CreateAndRegisterTimer(const std::string& id) {
    auto timer = std::make_shared<Timer>(id);
    TimerController::RegisterTimer(id, timer);
    return timer;
}

int Timer::TimeI() const {
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range float to int is undefined, hence the clamp. It is done in double,
    // which holds both int limits exactly.
    return static_cast<int>(std::clamp<double>(_realTime, Limits::min(), Limits::max()));
}

void Timer::Reset(float startTime) {
    _realTime = _unpausedTime = startTime;
    _running = false;
}

void Timer::Start() {
    _running = true;
    OnRestart(_realTime);
}

void Timer::Pause() {
    _running = false;
    OnPause(_realTime);
}

void Timer::Complete() {
    _running = false;
    // Listeners can still find the timer by its id, which becomes free only after they return.
    OnComplete(_realTime);
    TimerController::UnregisterTimer(timerID);
}

void Timer::Update(float increment) {
    _unpausedTime += increment;
    if (!_running) return;
    _realTime += increment;
    OnUpdate(increment);
    OnTime(_realTime);
}

void TimerController::RegisterTimer(const std::string& id, std::shared_ptr<Timer> timer) {
    if (!Timers().TryAdd(id, std::move(timer))) Log::Error("指定的计时器已存在-[" + id + "]");
}

void TimerController::UnregisterTimer(const std::string& id) {
    if (!Timers().Erase(id)) Log::Error("指定的计时器不存在-[" + id + "]");
}

std::shared_ptr<Timer> TimerController::FindTimer(const std::string& id) {
    const auto* timer = Timers().Find(id);
    return timer ? *timer : nullptr;
}

void TimerController::Update() {
    const double last = std::exchange(_lastTime, Time::Now());
    // The first frame has no earlier time to compare with, so it only records the present one.
    if (last < 0) return;
    _ticking.clear();
    // The copied pointers keep each timer alive through the pass. One unregistered midway still
    // gets this step; one added midway waits for the next frame.
    for (const auto& [id, timer] : Timers()) _ticking.push_back(timer);
    for (const auto& timer : _ticking) timer->Update(static_cast<float>(_lastTime - last));
}

}  // namespace Quillmere::Scripts
