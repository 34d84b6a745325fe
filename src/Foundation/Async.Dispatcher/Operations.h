// Awaitable operations that code completes, from any thread. Each is a handle: copies share one operation.
//
//     const CallbackOperation<int> loaded;
//     network.Load([loaded](int price) { loaded.NotifyCompleted(price); });
//     const int price = co_await loaded;
//
// With `syncContext` on, an operation made on the main thread also completes there, whichever thread reports it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Async::Dispatcher {

namespace Detail {

// Holds its own copy of the handle, so the awaited one may go while the flow waits.
template <class Operation>
struct OperationAwaiter {
    Operation operation;

    bool await_ready() const { return operation.IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> flow) const { return operation.TryListen(flow); }
    auto await_resume() const { return operation.GetResult(); }
};

[[noreturn]] void ThrowNotCompleted();
[[noreturn]] void ThrowAlreadyCompleted();

}  // namespace Detail

class SyncContextAwaiter {
public:
    explicit SyncContextAwaiter(bool syncContext = true);

    bool IsCompleted() const;
    // Throws before completion, and rethrows the failure that the operation completed with.
    void GetResult() const;

    // Continuations run once, in the order given. On a completed operation Listen runs its continuation at once,
    // OnCompleted throws, and TryListen returns false.
    void Listen(std::function<void()> continuation) const;
    void OnCompleted(std::function<void()> continuation) const;
    bool TryListen(std::function<void()> continuation) const;

    // A second completion replaces the outcome and runs nothing.
    void NotifyCompleted(std::exception_ptr error = nullptr) const;

    auto operator co_await() const { return Detail::OperationAwaiter<SyncContextAwaiter>{*this}; }

protected:
    // Counts as completed exactly while `arrivals` or more have been counted.
    SyncContextAwaiter(int arrivals, bool syncContext);
    // Counts one, and completes from the last awaited one on.
    void Arrive() const;
    // `storeResult` runs where the operation completes, just before it does.
    void Complete(std::function<void()> storeResult, std::exception_ptr error) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// Completed with a result. T must have a default value.
template <class T = void>
class CallbackOperation : private SyncContextAwaiter {
public:
    explicit CallbackOperation(bool syncContext = true) : SyncContextAwaiter(syncContext) {}

    using SyncContextAwaiter::IsCompleted;
    using SyncContextAwaiter::OnCompleted;
    using SyncContextAwaiter::TryListen;

    T GetResult() const {
        SyncContextAwaiter::GetResult();
        return *_result;
    }
    void NotifyCompleted(T result, std::exception_ptr error = nullptr) const {
        Complete([slot = _result, result = std::move(result)]() mutable { *slot = std::move(result); }, error);
    }

    auto operator co_await() const { return Detail::OperationAwaiter<CallbackOperation>{*this}; }

private:
    std::shared_ptr<T> _result = std::make_shared<T>();
};

// Completed by one call.
template <>
class CallbackOperation<void> : public SyncContextAwaiter {
public:
    explicit CallbackOperation(bool syncContext = true) : SyncContextAwaiter(syncContext) {}

    void Callback() const { NotifyCompleted(); }
};

// Completed by `initCount` arrivals, which are always counted atomically. IsCompleted turns true on the thread of the
// last one, even while the continuations still wait for their context.
class CountOperation : public SyncContextAwaiter {
public:
    explicit CountOperation(int initCount, bool syncContext = true) : SyncContextAwaiter(initCount, syncContext) {}

    void Sync() const { Arrive(); }
};

}  // namespace Async::Dispatcher
