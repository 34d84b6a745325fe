// Frame-stepped routines: coroutines that the engine advances once a frame, or when what they yield is over.
// Main thread only.
#pragma once

#include <any>
#include <coroutine>
#include <functional>
#include <memory>

#include "Engine/Core/Task.h"

namespace Engine {

struct WaitForSeconds {
    double seconds = 0;  // Of game time.
};
struct WaitForEndOfFrame {};
struct WaitForCondition {
    std::function<bool()> condition;
};

// A load that is under way.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
};

// A coroutine that does nothing until it is stepped. Copies share one position.
//
// co_yield one of the three instructions above, a shared_ptr to an AsyncOperation or a Task<> to wait for it, or
// another Routine to run that to its end. Any other value, nullptr included, waits for the next frame.
class Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <Detail::SharedOwned Self, class... Args>
        promise_type(Self& self, Args&...) : keepAlive(self.weak_from_this().lock()) {}

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::any value) {
            current = std::move(value);
            return {};
        }
        template <std::derived_from<AsyncOperation> Operation>
        std::suspend_always yield_value(std::shared_ptr<Operation> operation) {
            current = std::shared_ptr<AsyncOperation>(std::move(operation));
            return {};
        }

        std::any current;
        std::exception_ptr error;
        std::shared_ptr<const void> keepAlive;
    };

    // Runs to the next yield; false once the routine has ended. Rethrows what the routine throws.
    bool MoveNext() const;
    // The last value yielded, also after the end.
    const std::any& Current() const;

    bool operator==(const Routine&) const = default;

private:
    explicit Routine(std::shared_ptr<promise_type> promise) : _promise(std::move(promise)) {}

    std::shared_ptr<promise_type> _promise;
};

// A routine that the engine is stepping. Dropping the handle does not stop it.
class RunningRoutine {
public:
    // Runs the first step at once. An exception is logged and ends the routine, as does the destruction of `owner`.
    static RunningRoutine Start(Routine routine, Ref<Object> owner = nullptr);
    // Stops the routines that `owner` started: all of them, or only `which`.
    static void StopAll(const Object& owner, const Routine* which = nullptr);

    bool IsRunning() const;
    void Stop() const;

    struct State;

private:
    std::weak_ptr<State> _state;
};

}  // namespace Engine
