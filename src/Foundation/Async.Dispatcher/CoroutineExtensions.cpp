/*
 * Turns yieldable engine work into a handle that a C++ coroutine can wait on. Start posts a small
 * wrapper routine to the shared engine context; the wrapper yields the instruction, and when it is
 * stepped again it reads the result and completes the awaiter. Waiter and wrapper meet in one
 * State behind a mutex, so either may come first: an early waiter leaves its continuation there, a
 * late one finds the outcome stored.
 */
#include "Foundation/Async.Dispatcher/CoroutineExtensions.h"

#include <mutex>
#include <utility>

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "Foundation/Initializer/IContext.h"

namespace Async::Dispatcher {

struct CoroutineAwaiter::State {
    std::mutex mutex;
    std::function<void()> continuation;
    std::any result;
    std::exception_ptr error;
    bool completed = false;
};

CoroutineAwaiter::CoroutineAwaiter() : _state(std::make_shared<State>()) {}

bool CoroutineAwaiter::IsCompleted() const {
    const std::lock_guard lock(_state->mutex);
    return _state->completed;
}

std::any CoroutineAwaiter::GetResult() const {
    const std::lock_guard lock(_state->mutex);
    if (!_state->completed) Detail::ThrowNotCompleted();
    if (_state->error) std::rethrow_exception(_state->error);
    return _state->result;
}

void CoroutineAwaiter::OnCompleted(std::function<void()> continuation) const {
    if (!TryListen(std::move(continuation))) Detail::ThrowAlreadyCompleted();
}

bool CoroutineAwaiter::TryListen(std::function<void()> continuation) const {
    const auto state = _state;  // Once the lock is free, the waiter may resume elsewhere and drop this handle.
    const std::lock_guard lock(state->mutex);
    if (state->completed) return false;
    state->continuation = std::move(continuation);
    return true;
}

void CoroutineAwaiter::NotifyCompleted(std::any result, std::exception_ptr error) const {
    std::unique_lock lock(_state->mutex);
    _state->completed = true;
    _state->result = std::move(result);
    _state->error = std::move(error);
    // Taken out under the lock but run after it: on the main thread Post calls it inline, and a
    // resumed flow goes straight to GetResult, which locks the same non-recursive mutex. With no
    // waiter yet it is null, and Post ignores it.
    auto continuation = std::exchange(_state->continuation, nullptr);
    lock.unlock();
    VeltraSyncContext::Post(std::move(continuation));
}

namespace CoroutineExtensions {
namespace {

using ResultReader = std::function<std::any()>;

Engine::Routine CompleteAfter(std::any instruction, ResultReader readResult, CoroutineAwaiter awaiter) {
    co_yield std::move(instruction);
    awaiter.NotifyCompleted(readResult ? readResult() : std::any());
}

CoroutineAwaiter Start(std::any instruction, ResultReader readResult) {
    CoroutineAwaiter awaiter;
    VeltraSyncContext::Post([wrapper = CompleteAfter(std::move(instruction), std::move(readResult), awaiter)] {
        Foundation::Initializer::IContext::VeltraContext::Instance().StartCoroutine(wrapper);
    });
    return awaiter;
}

}  // namespace

CoroutineAwaiter GetVoidAwaiter(std::any instruction) {
    return Start(std::move(instruction), nullptr);
}

CoroutineAwaiter GetAwaiter(Engine::WaitForCondition condition) {
    return GetVoidAwaiter(std::move(condition));
}

CoroutineAwaiter GetAwaiter(std::shared_ptr<Engine::Resources::Request> request) {
    // The any must hold exactly a shared_ptr<AsyncOperation>, as any_cast does not convert from a
    // derived type. The capture keeps the request alive until its asset is read.
    return Start(std::shared_ptr<Engine::AsyncOperation>(request), [request] { return request->asset; });
}

CoroutineAwaiter GetAwaiter(Engine::Routine routine) {
    return Start(routine, [routine] { return routine.Current(); });
}

}  // namespace CoroutineExtensions
}  // namespace Async::Dispatcher
