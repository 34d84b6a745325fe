// Asking a flow to stop. Any thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "Engine/Core/Connection.h"

namespace Engine {

// Thrown out of a cancelled wait. It ends an unawaited task without a log line.
struct OperationCancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

// A default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;
    // Runs `callback` on the cancelling thread, or at once when already cancelled.
    Connection OnCancelled(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

// Copies share one flag. Dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    // Also cancelled when `parent` is.
    explicit CancellationSource(const CancellationToken& parent);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;
    // Cancels in the first frame after `seconds` of real time.
    void CancelAfter(double seconds) const;

private:
    CancellationToken _token;
};

}  // namespace Engine
