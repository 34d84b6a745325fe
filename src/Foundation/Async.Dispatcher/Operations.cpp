/*
 * Implements the shared state behind the awaitable operations: a list of continuations, an error
 * and a completion test, guarded by one mutex. Waiters enter through TryListen, which either
 * queues a continuation or reports that it came too late. Completion goes through Complete, which
 * moves to the captured context if there is one, stores the outcome, and then runs the queued
 * continuations outside the lock.
 */
#include "Foundation/Async.Dispatcher/Operations.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Engine/Core/SyncContext.h"

namespace Async::Dispatcher {

void Detail::ThrowNotCompleted() {
    throw std::logic_error("Can not call [GetResult] method before completed.");
}

void Detail::ThrowAlreadyCompleted() {
    throw std::logic_error("Method [OnCompleted] Called after completed in class CoroutineAwaiter.");
}

struct SyncContextAwaiter::State {
    // A counting operation goes by its counter alone and disregards `notified`; created with 0
    // arrivals it is complete from the start.
    bool IsCompleted() const { return missingArrivals ? *missingArrivals <= 0 : notified; }

    // Where it completes; null for wherever it is told to.
    Engine::SyncContext* context = nullptr;

    std::mutex mutex;
    std::vector<std::function<void()>> continuations;
    std::exception_ptr error;
    bool notified = false;
    std::optional<std::int64_t> missingArrivals;
};

SyncContextAwaiter::SyncContextAwaiter(bool syncContext) : _state(std::make_shared<State>()) {
    if (syncContext) _state->context = Engine::SyncContext::Current();
}

SyncContextAwaiter::SyncContextAwaiter(int arrivals, bool syncContext) : SyncContextAwaiter(syncContext) {
    _state->missingArrivals = arrivals;
}

bool SyncContextAwaiter::IsCompleted() const {
    const std::lock_guard lock(_state->mutex);
    return _state->IsCompleted();
}

void SyncContextAwaiter::GetResult() const {
    const std::lock_guard lock(_state->mutex);
    if (!_state->IsCompleted()) Detail::ThrowNotCompleted();
    if (_state->error) std::rethrow_exception(_state->error);
}

void SyncContextAwaiter::Listen(std::function<void()> continuation) const {
    // Passed as a copy, because a refused continuation is still needed for the call here.
    if (!TryListen(continuation)) continuation();
}

void SyncContextAwaiter::OnCompleted(std::function<void()> continuation) const {
    if (!TryListen(std::move(continuation))) Detail::ThrowAlreadyCompleted();
}

bool SyncContextAwaiter::TryListen(std::function<void()> continuation) const {
    const auto state = _state;  // Once the lock is free, the waiter may resume elsewhere and drop this handle.
    const std::lock_guard lock(state->mutex);
    if (state->IsCompleted()) return false;
    state->continuations.push_back(std::move(continuation));
    return true;
}

void SyncContextAwaiter::NotifyCompleted(std::exception_ptr error) const {
    Complete(nullptr, std::move(error));
}

void SyncContextAwaiter::Arrive() const {
    const SyncContextAwaiter self = *this;  // Whoever sees the last arrival may drop this handle.
    std::unique_lock lock(self._state->mutex);
    // With 2 arrivals the first call takes the counter to 1 and returns here, and the second takes
    // it to 0 and completes. Later calls go below zero and complete again.
    if (--*self._state->missingArrivals > 0) return;
    lock.unlock();
    self.NotifyCompleted();
}

void SyncContextAwaiter::Complete(std::function<void()> storeResult, std::exception_ptr error) const {
    auto complete = [state = _state, storeResult = std::move(storeResult), error = std::move(error)] {
        std::vector<std::function<void()>> continuations;
        {
            const std::lock_guard lock(state->mutex);
            if (storeResult) storeResult();
            state->error = error;
            state->notified = true;
            // Swapped out under the lock, so that each continuation runs once, and called after
            // its release, since a resumed flow locks this mutex again in GetResult.
            if (state->IsCompleted()) continuations.swap(state->continuations);
        }
        for (const auto& continuation : continuations) continuation();
    };
    // Already on the target context, or without one, the continuations run before this call
    // returns.
    if (Engine::SyncContext* context = _state->context; context && context != Engine::SyncContext::Current()) {
        context->Post(std::move(complete));
    } else {
        complete();
    }
}

}  // namespace Async::Dispatcher
