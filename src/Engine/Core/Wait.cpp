/*
 * Turns conditions into tasks. Delays and frame counts become conditions for WaitUntil, which puts
 * them on a shared list; Poll, run by the frame loop in its Waits phase, tests them and completes
 * their tasks. New waits enter through a locked list of their own, so other threads can add some
 * while Poll works on the list that it alone touches.
 */
#include "Engine/Core/Wait.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// Sums of frame times are not exact, and thirty frames of 1/60 s must count as half a second.
constexpr double Tolerance = 1e-6;

class Waits {
public:
    static Waits& Instance() {
        static auto& waits = *new Waits;
        return waits;
    }

    Task<> Add(std::function<bool()> condition, CancellationToken token) {
        const CompletionSource<> source;
        const std::lock_guard lock(_mutex);
        _added.push_back({std::move(condition), std::move(token), source});
        return source.GetTask();
    }

private:
    struct Wait {
        std::function<bool()> condition;
        CancellationToken token;
        CompletionSource<> source;
    };

    Waits() { FrameLoop::On(Phase::Waits) += {this, &Waits::Poll}; }

    void Poll() {
        {
            const std::lock_guard lock(_mutex);
            std::ranges::move(_added, std::back_inserter(_waiting));
            _added.clear();
        }
        // Completing a source may resume a flow right here, and that flow may start another wait.
        // It lands in _added, so this loop's iterators stay valid, and the lock is already free.
        for (const Wait& wait : _waiting) {
            try {
                if (wait.token.IsCancelled()) {
                    wait.source.SetCancelled();
                } else if (wait.condition()) {
                    wait.source.SetResult();
                }
            } catch (...) {
                wait.source.SetException(std::current_exception());
            }
        }
        std::erase_if(_waiting, [](const Wait& wait) { return wait.source.IsCompleted(); });
    }

    std::mutex _mutex;
    std::vector<Wait> _added;
    std::vector<Wait> _waiting;
};

Task<> DelayOn(double (*clock)(), double seconds, CancellationToken token) {
    // The frame test makes even Delay(0) last until the next frame. With the clock at 2, a delay
    // of 0.5 s ends once it reads 2.499999.
    return WaitUntil([clock, end = clock() + seconds - Tolerance,
                      frame = Time::FrameCount()] { return Time::FrameCount() > frame && clock() >= end; },
                     std::move(token));
}

}  // namespace

Task<> Delay(double seconds, CancellationToken token) {
    return DelayOn(Time::Now, seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token) {
    return DelayOn(Clock::Realtime, seconds, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // Started in frame 10, a wait of 3 frames ends in frame 13, and one of 0 or fewer in frame 11.
    return WaitUntil([end = Time::FrameCount() + std::max(frames, 1)] { return Time::FrameCount() >= end; },
                     std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Waits::Instance().Add(std::move(condition), std::move(token));
}

}  // namespace Engine
