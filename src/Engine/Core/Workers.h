// The one worker pool. Any thread, except where noted.
#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>

#include "Engine/Core/Task.h"

namespace Engine::Workers {

enum class Job {
    Short,  // Ends by itself soon: a file write, a search.
    Long,   // May block on the outside world. It gets a thread of its own and must watch StopToken().
};

// An exception from the job is logged.
void Post(std::function<void()> job, Job kind = Job::Short);

// Runs `work` on a worker. Awaited on the main thread, its result or exception arrives there.
template <class F>
auto Run(F work, Job kind = Job::Short) {
    using Result = std::invoke_result_t<F&>;
    const CompletionSource<Result> source;
    Task<Result> task = source.GetTask();
    Post(
        [source, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    source.SetResult();
                } else {
                    source.SetResult(work());
                }
            } catch (...) {
                source.SetException(std::current_exception());
            }
        },
        kind);
    return task;
}

// co_await Workers::Switch(): the flow goes on on a worker, until it awaits SwitchToMainThread().
struct Switch : std::suspend_always {
    void await_suspend(std::coroutine_handle<> flow) const { Post(flow); }
};

// Cancelled when the process begins to quit. Unbounded work must then give up.
CancellationToken StopToken();

// Blocks until no short job is queued or running. Held jobs do not count. Main thread.
void WaitIdle();
// Alternates waiting for short jobs and running what they post to the main thread, until neither has anything left.
// Main thread.
void Settle();
// Blocks until each long job has ended or is `realSeconds` old, so that a virtual clock does not outrun the network.
void WaitForLongJobs(double realSeconds);
// Cancels StopToken(), settles so that writers finish, and joins every thread. Main thread.
void Shutdown();

// While held, short jobs stay queued: a test decides when each runs.
void Hold(bool held);
// Runs the oldest queued job on another thread and waits for it. False when there is none.
bool RunNext();

}  // namespace Engine::Workers
