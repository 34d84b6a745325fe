// Flows that wait. Tasks may be awaited, completed and dropped on any thread.
//
// A coroutine returning Task<T> starts at once and runs to its first wait. Nobody has to keep or await it: an
// exception that nobody looks at is logged and ends only that task. A member coroutine of an Object, or of any
// enable_shared_from_this class, keeps its object's memory alive until it ends.
//
// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle at the first wait.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SyncContext.h"

namespace Engine {

// Raised, on any thread, for the exception of a task that was dropped unobserved, after it has been logged.
Event<std::exception_ptr>& OnUnobservedError();

namespace Detail {

class TaskStateBase {
public:
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    bool HasFailed() const { return _done && _error; }
    // False when already done: the caller then goes on by itself.
    bool TryAddContinuation(std::function<void()> continuation);
    // True for the one caller that may set the outcome and must then call Finish.
    bool Claim() { return !_claimed.exchange(true); }
    void Finish(std::exception_ptr error);
    void RethrowError();

private:
    struct Continuation {
        SyncContext* context;
        std::function<void()> run;
    };

    std::mutex _mutex;
    std::vector<Continuation> _continuations;
    std::exception_ptr _error;
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _done = false;
    std::atomic<bool> _observed = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseResult {
    void return_value(T value) { state->value.emplace(std::move(value)); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
concept SharedOwned = requires(T& object) { object.weak_from_this(); };

// Cancels the task of a completion source whose last copy is dropped, so that its waiters do not leak.
std::shared_ptr<void> CancelWhenAbandoned(std::shared_ptr<TaskStateBase> state);

}  // namespace Detail

// A shared handle to the outcome of a flow. Any number of flows may await it; they resume in the order they began to
// wait. One that waited on the main thread resumes there: inline when the task ends there, else in the next frame.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        promise_type() = default;
        template <Detail::SharedOwned Self, class... Args>
        promise_type(Self& self, Args&...) : keepAlive(self.weak_from_this().lock()) {}

        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
        auto final_suspend() noexcept {
            struct Finisher : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> flow) noexcept {
                    const auto state = std::move(flow.promise().state);
                    auto error = std::move(flow.promise().error);
                    flow.destroy();
                    state->Finish(std::move(error));
                }
            };
            return Finisher{};
        }

        std::shared_ptr<const void> keepAlive;
        std::exception_ptr error;
    };

    // No task. It must be assigned before anything but a test for emptiness.
    Task() = default;
    explicit operator bool() const { return _state != nullptr; }

    bool IsCompleted() const { return _state->IsDone(); }
    // Ended with an exception, a cancellation included.
    bool IsFaulted() const { return _state->HasFailed(); }

    // A copy of the result, or the exception rethrown. Throws logic_error before completion.
    T Result() const {
        _state->RethrowError();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    // Runs `continuation` where an awaiting flow would resume, whatever the outcome; at once when already completed.
    void Then(std::function<void()> continuation) const {
        if (!_state->TryAddContinuation(continuation)) continuation();
    }

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> flow) const { return _state->TryAddContinuation(flow); }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class CompletionSource;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<T>> _state;
};

// Completes a task by hand. Copies share the task; the first outcome wins, and later ones return false. When the last
// copy is dropped without an outcome, the task is cancelled in the next frame.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsDone(); }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        const auto state = _state;  // A waiter may destroy this source.
        if (!state->Claim()) return false;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish(nullptr);
        return true;
    }

    bool SetException(std::exception_ptr error) const {
        const auto state = _state;
        if (!state->Claim()) return false;
        state->Finish(std::move(error));
        return true;
    }

    bool SetCancelled() const { return SetException(std::make_exception_ptr(OperationCancelled())); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
    std::shared_ptr<void> _guard = Detail::CancelWhenAbandoned(_state);
};

Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    co_return value;
}

// Ends when all have ended, then rethrows the first exception in the list's order.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class... More>
Task<> WhenAll(Task<> first, More... more) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(more)...});
}

// The place of the first task to end, whatever its outcome. The others go on.
template <class... T>
Task<std::size_t> WhenAny(const Task<T>&... tasks) {
    const CompletionSource<std::size_t> first;
    std::size_t index = 0;
    (tasks.Then([first, place = index++] { first.SetResult(place); }), ...);
    return first.GetTask();
}

}  // namespace Engine
