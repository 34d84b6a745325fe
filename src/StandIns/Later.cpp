/*
 * Holds answers in two stages: waiting, sorted by the time they fall due, and due, in the order
 * they are to run. Each frame moves what has fallen due to the second stage, and a single worker
 * job empties it. One mutex guards both stages and the running flag, but it is not held while an
 * answer runs, so an answer may itself call Later.
 */
#include "StandIns/Later.h"

#include <deque>
#include <map>
#include <mutex>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Workers.h"

namespace StandIns {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double Tolerance = 1e-6;

class Answers {
public:
    Answers() {
        Engine::FrameLoop::On(Engine::Phase::Posted) += [this] { ReleaseDue(); };
    }

    void Add(double seconds, std::function<void()> answer) {
        {
            const std::lock_guard lock(_mutex);
            // The key is the moment and not the delay: 0.5 added at 10 s is stored as 10.5.
            // Answers with equal times keep the order in which they were added.
            _waiting.emplace(Engine::Clock::Realtime() + seconds, std::move(answer));
        }
        if (seconds <= 0) ReleaseDue();
    }

private:
    void ReleaseDue() {
        {
            const std::lock_guard lock(_mutex);
            const double now = Engine::Clock::Realtime() + Tolerance;
            while (!_waiting.empty() && _waiting.begin()->first <= now) {
                _due.push_back(std::move(_waiting.extract(_waiting.begin()).mapped()));
            }
            // If a job is already running it will take the new answers too. Posting a second one
            // would let answers overlap.
            if (_due.empty() || std::exchange(_running, true)) return;
        }
        Engine::Workers::Post([this] {
            while (const auto answer = TakeNext()) Engine::LogExceptions(*answer);
        });
    }

    std::optional<std::function<void()>> TakeNext() {
        const std::lock_guard lock(_mutex);
        // The flag is cleared under the same lock that finds the queue empty. An answer added just
        // afterwards therefore sees no running job and posts a new one.
        _running = !_due.empty();
        if (!_running) return std::nullopt;
        auto answer = std::move(_due.front());
        _due.pop_front();
        return answer;
    }

    std::mutex _mutex;
    std::multimap<double, std::function<void()>> _waiting;
    std::deque<std::function<void()>> _due;
    bool _running = false;
};

}  // namespace

void Later(double seconds, std::function<void()> answer) {
    static auto& answers = *new Answers;
    answers.Add(seconds, std::move(answer));
}

}  // namespace StandIns
