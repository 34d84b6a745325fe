// Makes frame-stepped work awaitable. Any thread may await; the work runs on the shared engine context, and a flow
// that had to wait resumes on the main thread.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Routine.h"
#include "Foundation/Async.Dispatcher/Operations.h"

namespace Async::Dispatcher {

// Serves one waiter: a later continuation replaces an earlier one. Copies share one outcome.
class CoroutineAwaiter {
public:
    CoroutineAwaiter();

    bool IsCompleted() const;
    // Empty for work without a result. Throws before completion, and rethrows a stored failure.
    std::any GetResult() const;

    // On a completed awaiter OnCompleted throws, and TryListen returns false.
    void OnCompleted(std::function<void()> continuation) const;
    bool TryListen(std::function<void()> continuation) const;

    void NotifyCompleted(std::any result = {}, std::exception_ptr error = nullptr) const;

    auto operator co_await() const { return Detail::OperationAwaiter<CoroutineAwaiter>{*this}; }

private:
    struct State;
    std::shared_ptr<State> _state;
};

namespace CoroutineExtensions {

// `instruction` is anything that a Routine may yield; a load goes as a shared_ptr<AsyncOperation>.
CoroutineAwaiter GetVoidAwaiter(std::any instruction);
CoroutineAwaiter GetAwaiter(Engine::WaitForCondition condition);
// Gives the loaded asset.
CoroutineAwaiter GetAwaiter(std::shared_ptr<Engine::Resources::Request> request);
// Gives the last value that the routine yielded. One that may throw belongs in a CatchableEnumerator: the awaiter
// does not learn of its failure.
CoroutineAwaiter GetAwaiter(Engine::Routine routine);

}  // namespace CoroutineExtensions
}  // namespace Async::Dispatcher
