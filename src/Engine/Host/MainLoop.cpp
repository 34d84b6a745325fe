#include "Engine/Host/MainLoop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/LineReader.h"
#include "Engine/Host/WindowEvents.h"

namespace Engine {
namespace {

// After a stall the game goes on from where it was, and does not leap.
constexpr double LongestFrameSeconds = 0.25;
// How often an idle process looks for commands and signals.
constexpr int IdleMilliseconds = 100;

std::atomic<bool> signalCame = false;

class FramePacer {
public:
    // Forgets the time that has passed since the last frame.
    void Restart() { _frameStart = _deadline = Clock::Realtime(); }

    // The seconds that the frame stands for.
    double BeginFrame() {
        const double previous = std::exchange(_frameStart, Clock::Realtime());
        return std::min(_frameStart - previous, LongestFrameSeconds);
    }

    // Does not wait when the monitor's refresh has already used up the frame's time.
    void WaitForNextFrame() {
        const int rate = Application::TargetFrameRate();
        const double now = Clock::Realtime();
        _deadline = std::max(_deadline + 1.0 / (rate > 0 ? rate : 60), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(_deadline - now));
    }

private:
    double _frameStart = Clock::Realtime();
    double _deadline = _frameStart;
};

void ShowFrame(const Window& window, double seconds) {
    FrameLoop::Step(seconds);
    window.Draw();
    window.Present();
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { signalCame = true; };
    action.sa_flags = SA_RESETHAND;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
    // Neither a closed pipe nor a read from the shell's background may stop the game.
    for (const int number : {SIGPIPE, SIGTTIN}) std::signal(number, SIG_IGN);
}

bool QuitSignalCame() {
    return signalCame;
}

void RunMainLoop(const Window& window, const std::function<void(const std::string&)>& onCommand) {
    WindowEvents events(window);
    LineReader commands(STDIN_FILENO);
    FramePacer pacer;

    while (!Application::IsQuitRequested() && !QuitSignalCame()) {
        const bool wasIdle = Foreground::IsInBackground();
        events.Pump(wasIdle ? IdleMilliseconds : 0);
        if (const auto line = commands.Next()) onCommand(*line);
        if (wasIdle) pacer.Restart();

        const bool damaged = events.TakeDamage();
        if (!Foreground::IsInBackground()) {
            ShowFrame(window, pacer.BeginFrame());
            pacer.WaitForNextFrame();
        } else if (damaged) {
            ShowFrame(window, 0);
        } else {
            // What the pause set off, saving above all, has to finish.
            SyncContext::Main().Drain();
        }
    }
}

}  // namespace Engine
