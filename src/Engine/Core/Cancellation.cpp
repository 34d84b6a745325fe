/*
 * Keeps a flag, a callback list and the link to a parent in one shared state. Cancel sets the flag
 * under the mutex, and OnCancelled tests it under the same mutex, so a callback is either listed
 * before the flag is set or runs at once.
 */
#include "Engine/Core/Cancellation.h"

#include <atomic>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/Wait.h"

namespace Engine {

struct CancellationToken::State {
    void Cancel() {
        {
            const std::lock_guard lock(mutex);
            if (cancelled.exchange(true)) return;
        }
        callbacks();
        // The flag lets no second run happen, so what the callbacks captured can go.
        callbacks.Clear();
    }

    std::mutex mutex;
    std::atomic<bool> cancelled = false;
    Event<> callbacks;
    Connection parent;
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

Connection CancellationToken::OnCancelled(std::function<void()> callback) const {
    if (!_state) return {};
    {
        const std::lock_guard lock(_state->mutex);
        if (!_state->cancelled) {
            // Logged one by one, since an exception that left a callback would make the event skip
            // the rest.
            return _state->callbacks.Connect([callback = std::move(callback)] { LogExceptions(callback); });
        }
    }
    callback();
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
    // Held weakly, so a parent does not keep a dropped child's state alive.
    _token._state->parent = parent.OnCancelled([weak = std::weak_ptr(_token._state)] {
        if (const auto state = weak.lock()) state->Cancel();
    });
}

void CancellationSource::Cancel() const {
    const auto state = _token._state;  // A callback may destroy this source.
    state->Cancel();
}

void CancellationSource::CancelAfter(double seconds) const {
    DelayRealtime(seconds, _token).Then([source = *this] { source.Cancel(); });
}

}  // namespace Engine
