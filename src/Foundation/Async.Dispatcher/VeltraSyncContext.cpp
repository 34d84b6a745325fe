/*
 * Keeps one process-wide pointer to the main thread's context and compares the caller's current
 * context with it to choose between running an action now and queueing it.
 */
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"

#include <atomic>
#include <stdexcept>

namespace Async::Dispatcher::VeltraSyncContext {
namespace {

std::atomic<Engine::SyncContext*> installed = nullptr;

}  // namespace

void Install() {
    installed = Engine::SyncContext::Current();
}

Engine::SyncContext& Context() {
    // Read once into a local, so that the null test and the dereference see the same value even if
    // Install runs in between.
    Engine::SyncContext* context = installed;
    return context ? *context : Engine::SyncContext::Main();
}

void Post(std::function<void()> action) {
    if (!action) return;
    if (IsVeltraThread()) {
        action();
    } else {
        Context().Post(std::move(action));
    }
}

bool IsVeltraThread() {
    return Engine::SyncContext::Current() == &Context();
}

void CheckVeltraContext() {
    if (!IsVeltraThread()) throw std::logic_error("Current Execute Not On Veltra Thread!");
}

VeltraContextAwaiter WaitForVeltraThread() {
    return {&Context()};
}

}  // namespace Async::Dispatcher::VeltraSyncContext
