// A signal that a flow can wait for. Any thread may give it; a waiter on the main thread goes on there.
#pragma once

#include "Engine/Core/Task.h"

namespace VeltraMediation::Aider {

class VMSyncContextAwaiter {
public:
    bool IsCompleted() const { return _completion.IsCompleted(); }
    // Later calls change nothing.
    void NotifyCompletion() const { _completion.SetResult(); }

    Engine::Task<> operator co_await() const { return _completion.GetTask(); }

private:
    Engine::CompletionSource<> _completion;
};

}  // namespace VeltraMediation::Aider
