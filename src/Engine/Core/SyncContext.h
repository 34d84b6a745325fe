// The way onto the main thread. Any thread.
#pragma once

#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// A queue of actions that one thread runs. The main thread has one, drained every frame; workers have none.
class SyncContext {
public:
    // The calling thread's context, or null.
    static SyncContext* Current();
    static SyncContext& Main();
    // Makes the calling thread the main thread. Once, before anything else of the engine.
    static void AdoptMainThread();
    static bool IsMainThread() { return Current() == &Main(); }

    // Always queues, even on the context's own thread. Actions run in the order posted.
    void Post(std::function<void()> action);

    // Runs what was posted before this call, logging exceptions; false when there was nothing. Own thread only.
    bool Drain();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

// co_await SwitchToMainThread(): goes on at once when already there.
struct SwitchToMainThread {
    bool await_ready() const { return SyncContext::IsMainThread(); }
    void await_suspend(std::coroutine_handle<> flow) const { SyncContext::Main().Post(flow); }
    void await_resume() const {}
};

}  // namespace Engine
