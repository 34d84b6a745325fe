#pragma once

#include <stdexcept>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/MediationBehavior.h"

namespace VeltraMediation::Aider {

// A signal that a flow can wait for. Any thread may give it; it takes effect on the main thread.
class VMSyncContextAwaiter {
public:
    bool IsCompleted() const { return _completion.IsCompleted(); }
    // Later calls change nothing.
    void NotifyCompletion() const {
        Core::MediationBehavior::RunOnVeltraMainThread([completion = _completion] { completion.SetResult(); });
    }

    // At once when it has completed.
    void OnCompleted(std::function<void()> continuation) const { _completion.GetTask().Then(std::move(continuation)); }
    void GetResult() const {
        if (!IsCompleted()) throw std::logic_error("Can not call [GetResult] method before completed.");
    }
    Engine::Task<> operator co_await() const { return _completion.GetTask(); }

private:
    Engine::CompletionSource<> _completion;
};

}  // namespace VeltraMediation::Aider
