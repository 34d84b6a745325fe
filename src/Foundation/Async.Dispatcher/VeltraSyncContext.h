// The libraries' way back to the main thread. Any thread.
#pragma once

#include <coroutine>
#include <functional>

#include "Engine/Core/SyncContext.h"

namespace Async::Dispatcher {

// Goes on at once on its target context, and resumes there from anywhere else.
struct VeltraContextAwaiter {
    Engine::SyncContext* target;

    bool await_ready() const { return Engine::SyncContext::Current() == target; }
    void await_suspend(std::coroutine_handle<> flow) const { target->Post(flow); }
    void await_resume() const {}
};

namespace VeltraSyncContext {

// Records the calling thread as the main thread. Once, in the first load phase; until then the engine's own main
// thread counts.
void Install();
Engine::SyncContext& Context();

// Runs `action` before returning when called on the main thread, and queues it from any other. It may be empty.
void Post(std::function<void()> action);

bool IsVeltraThread();
// Throws off the main thread.
void CheckVeltraContext();
VeltraContextAwaiter WaitForVeltraThread();

}  // namespace VeltraSyncContext
}  // namespace Async::Dispatcher
