/*
 * Passes a cancel down by callbacks. A child registers its own Cancel with each parent, so a
 * parent's list keeps the child's state alive and not the other way round. The flag only turns
 * from false to true; disposing empties the list and leaves the flag alone. The timer cancels the
 * same merged token as the parent does, and its own flag records that time ran out.
 */
#include "VeltraMediation/Core/Engine/CancelToken.h"

#include "Engine/Core/Wait.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"

namespace VeltraMediation::Core {

struct CancelToken::State {
    bool cancelled = false;
    std::vector<Engine::Action> callbacks;
};

CancelToken::CancelToken() : _state(std::make_shared<State>()) {}

CancelToken CancelToken::BoundTo(std::initializer_list<CancelToken> parents) {
    const CancelToken child;
    // With a parent already cancelled, Register runs this at once and the child is returned
    // cancelled.
    for (const CancelToken& parent : parents) parent.Register([child] { child.Cancel(); });
    return child;
}

bool CancelToken::IsCancellationRequested() const {
    return _state->cancelled;
}

void CancelToken::Register(Engine::Action callback) const {
    if (_state->cancelled) return callback();
    _state->callbacks.push_back(std::move(callback));
}

void CancelToken::Cancel() const {
    // The flag goes up first, so a callback that cancels again returns here, and one registered
    // meanwhile runs at once.
    if (std::exchange(_state->cancelled, true)) return;
    // Taken out first, because a callback may dispose or destroy this token.
    for (const Engine::Action& callback : std::exchange(_state->callbacks, {})) Contain(callback);
}

void CancelToken::Dispose() const {
    // The callbacks may own this token's owner, so they go only after the list is in order.
    const auto dropped = std::exchange(_state->callbacks, {});
}

class RequestToken::Timer : public std::enable_shared_from_this<Timer> {
public:
    Engine::Task<> Run(double seconds, CancelToken target) {
        co_await Engine::DelayRealtime(seconds, stop.Token());
        hasFired = true;
        target.Cancel();
    }

    Engine::CancellationSource stop;
    bool hasFired = false;
};

void RequestToken::CancelAfter(int milliseconds) {
    if (_seed) _seed->stop.Cancel();
    _seed = std::make_shared<Timer>();
    // Divides by a double, so 1500 gives 1.5 seconds and not 1.
    _seed->Run(milliseconds / 1000.0, _mergeToken);
}

bool RequestToken::IsTimeout() const {
    return _seed && _seed->hasFired;
}

void RequestToken::Dispose() const {
    if (_seed) _seed->stop.Cancel();
    _mergeToken.Dispose();
}

}  // namespace VeltraMediation::Core
