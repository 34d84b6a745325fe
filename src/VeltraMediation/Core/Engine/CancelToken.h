// How a stop travels down from a session to its groups and their unit requests. Main thread only.
#pragma once

#include <initializer_list>
#include <memory>

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Delegate.h"

namespace VeltraMediation::Core {

// A handle: copies share one flag. Unlike the engine's tokens it can be disposed, which silences it without ending it.
class CancelToken {
public:
    CancelToken();
    // A new token that is cancelled as soon as any of `parents` is.
    static CancelToken BoundTo(std::initializer_list<CancelToken> parents);

    bool IsCancellationRequested() const;
    // Runs `callback` at once when already cancelled.
    void Register(Engine::Action callback) const;
    // The first call sets the flag, then runs the callbacks in the order they were registered.
    void Cancel() const;
    // Drops the callbacks, and with them the tokens bound to this one.
    void Dispose() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// A token that can also cancel itself after a time.
class RequestToken {
public:
    explicit RequestToken(const CancelToken& outerToken = {}) : _mergeToken(CancelToken::BoundTo({outerToken})) {}

    bool IsCancellationRequested() const { return _mergeToken.IsCancellationRequested(); }
    void Register(Engine::Action callback) const { _mergeToken.Register(std::move(callback)); }
    void Cancel() const { _mergeToken.Cancel(); }

    // In real time. It replaces an earlier timer.
    void CancelAfter(int milliseconds);
    // Whether the timer has fired; already true when the callbacks run.
    bool IsTimeout() const;
    // Drops the callbacks and stops the timer.
    void Dispose() const;

private:
    class Timer;

    CancelToken _mergeToken;
    std::shared_ptr<Timer> _seed;
};

}  // namespace VeltraMediation::Core
