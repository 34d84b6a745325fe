/*
 * Runs the application's session by hand: game time passes only when a call here steps a frame or,
 * in the background, advances the clock. Waits step frames and let worker jobs settle around each
 * one, then check a freshly observed State. Input goes through Feed, which hands it to the engine
 * and runs the frame that takes it up. The window is made at the first drawing and dropped on
 * Resize, while the session lasts until Quit, after which waiting throws.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Workers.h"
#include "Engine/Host/MainLoop.h"
#include "StandIns/Commands.h"
#include "StandIns/Outbox.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr WindowSize DefaultSize{540, 960};
constexpr int PointerId = 0;
// A server that answers within this much real time does so before the next frame, however busy the machine. Only a
// request that hangs costs it, once.
constexpr double NetworkGraceSeconds = 30;

int FramesIn(double seconds) {
    // Rounds up, so a wait is never cut short: 0.11 s is 6.6 frames and becomes 7. The small
    // subtraction keeps a quotient such as 6.0000000001 at 6.
    return static_cast<int>(std::ceil(seconds / Driver::FrameSeconds - 1e-6));
}

// One frame's worth of time. In the background the game's loop doesn't run, but its clock goes on.
void Step() {
    if (Foreground::IsInBackground()) {
        Clock::Advance(Driver::FrameSeconds);
    } else {
        FrameLoop::Step(Driver::FrameSeconds);
    }
}

// The engine's clock is virtual here, and what is measured is the machine.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace

Driver::Driver(App::Options options, std::string_view deviceJson) : _display(options.size.value_or(DefaultSize)) {
    // Starts from the real time, but a clock that is already virtual keeps the time it was set to.
    if (!Clock::IsVirtual()) Clock::UseVirtual(Clock::UtcNow());
    if (options.dataFolder.empty()) options.dataFolder = Application::Info().dataFolder;
    // Has to be on disk before the session starts below.
    if (!deviceJson.empty()) Files().WriteAll(options.dataFolder / "device.json", deviceJson);
    _session.emplace(options).Start(_display.Metrics());
    WaitFrames(1);
}

// In the background any length is a single jump of the clock; in front, 2 s are 120 separate
// frames.
void Driver::Wait(double seconds) {
    if (Foreground::IsInBackground()) {
        Workers::Settle();
        Clock::Advance(seconds);
    } else {
        WaitFrames(FramesIn(seconds));
    }
}

void Driver::WaitFrames(int frames) {
    if (!_session) throw std::logic_error("The application has quit.");
    // Work that is already due finishes here, so its results are there for the first frame and not
    // for some later one.
    Workers::Settle();
    // Ends early when a quit is requested, so fewer frames may run than were asked for.
    for (; frames > 0 && !Application::IsQuitRequested() && !QuitSignalCame(); --frames) {
        Step();
        Workers::Settle();
        Workers::WaitForLongJobs(NetworkGraceSeconds);
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The condition is tested before any frame, so one that already holds costs no time. The
    // default 20 s allow 1200 frames, with a last test after them. The count falls even when a
    // quit keeps WaitFrames from stepping, so the loop still ends.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames == 0) {
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}. The game shows {}", limitSeconds, what,
                                                 ToJsonText(Look().ToJson())));
        }
        WaitFrames(1);
    }
}

void Driver::WaitForScene(std::string_view scene) {
    WaitUntil([&] { return Look().scene == scene; }, fmt::format("the scene {}", scene));
}

void Driver::WaitForPanel(std::string_view panel) {
    WaitUntil([&] { return Look().HasPanel(panel); }, fmt::format("the panel {}", panel));
}

void Driver::WaitForText(std::string_view text) {
    WaitUntil([&] { return Look().HasText(text); }, fmt::format(R"(the text "{}")", text));
}

Vec2 Driver::WaitForButton(std::string_view name) {
    // A button that only pulses moves less than this in a frame; one that is still flying in moves more.
    constexpr float StillPixels = 2;
    // Where the last check saw the button; it outlives each check so that two successive frames
    // can be compared.
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        const State state = Look();
        const State::Button* button = state.FindButton(name);
        // Stores the new point and yields the old one. A button that vanishes stores null, which
        // starts the comparison over. Seen at y 400, 430 and 431, it fails on the 30 and passes on
        // the 1.
        const auto before = std::exchange(point, button ? std::optional(button->point) : std::nullopt);
        return before && point && glm::distance(*before, *point) < StillPixels;
    };
    WaitUntil(standsStill, fmt::format("the button {}", name));
    // Set for certain, since standsStill holds only with a point.
    return *point;
}

// Input meant for the background is dropped, but the call still takes one frame's time, so a
// script's timing stays the same.
void Driver::Feed(const std::function<void()>& input) {
    if (!Foreground::IsInBackground()) input();
    WaitFrames(1);
}

// Press and Release each run a frame, so the game sees the pointer down in one frame and up in a
// later one.
void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) {
    // Remembered because Release is given no point: it lifts the pointer where the last Press or
    // Move put it.
    _pointer = point;
    Feed([this] { Input::FeedPress(PointerId, _display.ToScreen(_pointer)); });
}

void Driver::Move(Vec2 point) {
    _pointer = point;
    Feed([this] { Input::FeedMove(PointerId, _display.ToScreen(_pointer)); });
}

void Driver::Release() {
    Feed([this] { Input::FeedRelease(PointerId, _display.ToScreen(_pointer)); });
}

void Driver::Type(std::string_view text) {
    Feed([text] { Input::FeedText(text); });
}

void Driver::PressKey(Input::Key key) {
    Feed([key] { Input::FeedKey(key); });
}

void Driver::Pause() {
    // Comes before the switch, so that a press still held doesn't last through the pause.
    Input::FeedCancel();
    Foreground::SetInBackground(true);
    Workers::Settle();
}

// Runs no frame itself; the next wait or input does.
void Driver::Resume() {
    Foreground::SetInBackground(false);
    Workers::Settle();
}

void Driver::Resize(WindowSize size) {
    // An offscreen surface keeps the size that it was made with.
    _window.reset();
    // The next drawing makes a window of this size.
    _display = Display(size);
    Screen::Set(_display.Metrics());
    // Gives the game a frame to take up the new size before anyone looks at it.
    WaitFrames(1);
}

// Runs no frame, so what the command changes on screen shows only after the next wait.
std::optional<std::string> Driver::Command(const std::string& line) {
    auto answer = StandIns::Commands::Run(line);
    Workers::Settle();
    return answer;
}

void Driver::Quit() {
    // The window goes before the session, the same order in which the destructor takes these
    // members.
    _window.reset();
    _session.reset();
}

Graphics::Statistics Driver::Draw() {
    if (!_window) _window.emplace(Window::Options{.size = _display.Size(), .offscreen = true});
    const Graphics::Statistics statistics = _window->Draw();
    // Makes the call last until the drawing is really done, which Measure needs for its times.
    Graphics::Finish();
    return statistics;
}

Graphics::Screenshot Driver::Shot() {
    Draw();
    return Graphics::ReadPixels({0, 0, _display.Size().x, _display.Size().y});
}

Driver::FrameCosts Driver::Measure(int frames) {
    if (frames < 1) throw std::invalid_argument("There must be a frame to measure.");
    // Making the context is no part of a frame's cost. What a frame draws for the first time is.
    if (!_window) Draw();

    FrameCosts total;
    // Sized before the loop, so that storing the times adds nothing to the allocations counted.
    std::vector<double> milliseconds(frames);
    for (double& duration : milliseconds) {
        // The count belongs to this thread, so allocations by the workers are not included.
        const std::int64_t allocationsBefore = allocationCount;
        const Stopwatch stopwatch;
        Step();
        // Read before drawing; the same stopwatch runs on, so the frame's duration below contains
        // this part too.
        total.logicMilliseconds += stopwatch.Milliseconds();
        total.drawCalls += Draw().drawCalls;
        duration = stopwatch.Milliseconds();
        total.allocations += static_cast<double>(allocationCount - allocationsBefore);
        // What the workers post is left for the next frame, whose cost it is.
        Workers::WaitIdle();
    }

    std::ranges::sort(milliseconds);
    // The smallest time that covers the share, from the sorted list: of 10 frames, 0.5 picks index
    // 4 and 0.99 picks index 9, the slowest. One frame gives index 0 for both.
    const auto percentile = [&](double share) { return milliseconds[std::ceil(share * frames) - 1]; };
    return {percentile(0.5), percentile(0.99), total.logicMilliseconds / frames, total.drawCalls / frames,
            total.allocations / frames};
}

std::vector<Json> Driver::Outbox(const std::string& name) {
    return StandIns::Outbox::Read(name);
}

std::vector<Json> Driver::Events(const std::string& outbox, std::string_view event) {
    std::vector<Json> events;
    for (const Json& record : Outbox(outbox)) {
        // Records that lack "call" or "name" count as empty and are passed over; a matching one
        // without "params" throws.
        if (record.value("call", "") == "event" && record.value("name", "") == event)
            events.push_back(record.at("params"));
    }
    return events;
}

}  // namespace Drive
