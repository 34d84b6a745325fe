/*
 * Queues actions under a mutex for one draining thread, which a thread-local pointer identifies.
 */
#include "Engine/Core/SyncContext.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {
thread_local SyncContext* current = nullptr;
}

SyncContext* SyncContext::Current() {
    return current;
}

SyncContext& SyncContext::Main() {
    static auto& context = *new SyncContext;
    return context;
}

void SyncContext::AdoptMainThread() {
    current = &Main();
}

void SyncContext::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

bool SyncContext::Drain() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(_mutex);
        // Swapped out so that the lock is free while the actions run: one that posts does not
        // deadlock, and its action waits for the next drain.
        actions.swap(_queue);
    }
    for (const auto& action : actions) {
        if (action) LogExceptions(action);
    }
    return !actions.empty();
}

}  // namespace Engine
