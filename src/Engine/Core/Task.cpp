/*
 * Keeps the part of a task's state that does not depend on its result type: one caller claims the
 * outcome, Finish publishes it and releases the waiters, and the destructor reports an error that
 * was never rethrown.
 */
#include "Engine/Core/Task.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Engine {

Event<std::exception_ptr>& OnUnobservedError() {
    static auto& event = *new Event<std::exception_ptr>;
    return event;
}

Task<> CompletedTask() {
    co_return;
}

namespace Detail {

TaskStateBase::~TaskStateBase() {
    if (!_error || _observed) return;
    try {
        // Rethrown just to learn its type: a cancellation is dropped silently, anything else is
        // reported.
        std::rethrow_exception(_error);
    } catch (const OperationCancelled&) {
    } catch (...) {
        Log::Exception(_error);
        LogExceptions([&] { OnUnobservedError()(_error); });
    }
}

bool TaskStateBase::TryAddContinuation(std::function<void()> continuation) {
    const std::lock_guard lock(_mutex);
    if (_done) return false;
    // A null context means that the continuation will run on whichever thread finishes the task.
    _continuations.push_back({SyncContext::Current(), std::move(continuation)});
    return true;
}

void TaskStateBase::Finish(std::exception_ptr error) {
    std::vector<Continuation> continuations;
    {
        const std::lock_guard lock(_mutex);
        _error = std::move(error);
        // Set after the error, since IsDone and RethrowError read it without the lock.
        _done = true;
        continuations.swap(_continuations);
    }
    // Outside the lock, because a continuation may call TryAddContinuation on this same task.
    for (auto& [context, run] : continuations) {
        if (context && context != SyncContext::Current()) {
            context->Post(std::move(run));
        } else {
            LogExceptions(run);
        }
    }
}

void TaskStateBase::RethrowError() {
    if (!_done) throw std::logic_error("The task has not completed.");
    _observed = true;
    if (_error) std::rethrow_exception(_error);
}

std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<TaskStateBase> state) {
    struct Guard {
        explicit Guard(std::shared_ptr<TaskStateBase> state) : state(std::move(state)) {}
        ~Guard() {
            // Fails when an outcome was claimed already, so an ordinary completion is left alone.
            if (!state->Claim()) return;
            // Not inline: the waiters would resume in the middle of some destructor.
            SyncContext::Main().Post([state = state] { state->Finish(std::make_exception_ptr(OperationCancelled())); });
        }
        std::shared_ptr<TaskStateBase> state;
    };
    return std::make_shared<Guard>(std::move(state));
}

}  // namespace Detail
}  // namespace Engine
