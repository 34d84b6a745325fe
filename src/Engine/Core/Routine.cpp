#include "Engine/Core/Routine.h"

#include <vector>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {
using Handle = std::coroutine_handle<Routine::promise_type>;
}

Routine Routine::promise_type::get_return_object() {
    return Routine({this, [](promise_type* promise) { Handle::from_promise(*promise).destroy(); }});
}

bool Routine::MoveNext() const {
    const auto promise = _promise;  // The routine may drop the handle it is stepped through.
    const Handle handle = Handle::from_promise(*promise);
    if (handle.done()) return false;
    handle.resume();
    if (!handle.done()) return true;
    promise->keepAlive.reset();
    if (promise->error) std::rethrow_exception(std::exchange(promise->error, nullptr));
    return false;
}

const std::any& Routine::Current() const {
    return _promise->current;
}

struct RunningRoutine::State {
    bool IsRunning() const { return !stopped && (!ownerId || owner); }

    // Runs until some routine of the stack yields something to wait for, or the outermost one ends.
    void Step() {
        while (IsRunning()) {
            if (!stack.back().MoveNext()) {
                stack.pop_back();
                if (stack.empty()) stopped = true;
            } else if (const auto* nested = Yielded<Routine>()) {
                stack.push_back(*nested);
            } else {
                break;
            }
        }
        yieldFrame = Time::FrameCount();
        yieldTime = Time::Now();
    }

    bool IsDue(Phase phase) const {
        if (Yielded<WaitForEndOfFrame>()) return phase == Phase::EndOfFrame;
        if (phase != Phase::Routines || Time::FrameCount() == yieldFrame) return false;
        if (const auto* wait = Yielded<WaitForSeconds>()) return Time::Now() - yieldTime >= wait->seconds - 1e-6;
        if (const auto* wait = Yielded<WaitForCondition>()) return wait->condition();
        if (const auto* load = Yielded<std::shared_ptr<AsyncOperation>>()) return !*load || (*load)->IsDone();
        if (const auto* task = Yielded<Task<>>()) return task->IsCompleted();
        return true;
    }

    template <class T>
    const T* Yielded() const {
        return std::any_cast<T>(&stack.back().Current());
    }

    template <class F>
    void Guarded(F action) {
        bool succeeded = false;
        LogExceptions([&] {
            action();
            succeeded = true;
        });
        if (!succeeded) stopped = true;
    }

    std::vector<Routine> stack;
    Ref<Object> owner;
    std::uint64_t ownerId = 0;
    std::int64_t yieldFrame = 0;
    double yieldTime = 0;
    bool stopped = false;
};

namespace {

using States = std::vector<std::shared_ptr<RunningRoutine::State>>;

void Resume(States& states, Phase phase) {
    // By index, because a step may start more routines. Those have had their first step already.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        RunningRoutine::State& state = *states[i];
        state.Guarded([&] {
            if (state.IsRunning() && state.IsDue(phase)) state.Step();
        });
    }

    // Freed outside the list: the locals of a stopped routine may start another as they go.
    States ended;
    for (auto& state : states) {
        if (!state->IsRunning()) ended.push_back(std::move(state));
    }
    std::erase(states, nullptr);
}

States& Running() {
    static States& states = []() -> States& {
        for (const Phase phase : {Phase::Routines, Phase::EndOfFrame}) {
            FrameLoop::On(phase) += [phase] { Resume(Running(), phase); };
        }
        return *new States;
    }();
    return states;
}

}  // namespace

RunningRoutine RunningRoutine::Start(Routine routine, Ref<Object> owner) {
    const auto state = std::make_shared<State>();
    state->stack.push_back(std::move(routine));
    state->owner = owner;
    state->ownerId = owner ? owner->Id() : 0;
    Running().push_back(state);
    state->Guarded([&] { state->Step(); });

    RunningRoutine running;
    running._state = state;
    return running;
}

void RunningRoutine::StopAll(const Object& owner, const Routine* which) {
    for (const auto& state : Running()) {
        if (state->stopped || state->ownerId != owner.Id()) continue;
        if (!which || state->stack.front() == *which) state->stopped = true;
    }
}

bool RunningRoutine::IsRunning() const {
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RunningRoutine::Stop() const {
    if (const auto state = _state.lock()) state->stopped = true;
}

}  // namespace Engine
