/*
 * Follows the fetch of the remote configuration and offers its outcome as a state, an awaitable
 * result and a one-time success event. WaitRemoteFetchTask marks the state as Fetching and starts
 * WatchFetch, which hands on the result, settles the state and then raises the event. Handlers are
 * queued or run at once depending on that shared state.
 */
#include "Foundation/Experiment/RemoteClient.h"

#include "Engine/Core/Wait.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Foundation/Experiment/Logger.h"
#include "Zelkor/Core/Zel.h"

namespace Foundation::Experiment::RemoteClient {
namespace {

using namespace Zelkor::RemoteConfig;
namespace Zel = Zelkor::Core::Zel;

RemoteDataState state = RemoteDataState::Idle;

Engine::Event<>& FetchSucceeded() {
    // Allocated and not freed, so the event can still be used while other statics are destroyed at
    // exit.
    static auto& event = *new Engine::Event<>;
    return event;
}

RemoteSource Source() {
    // Read anew on each call, so the fetch and later value reads use the same source only while
    // the debug mode stays the same.
    return ExperimentClient::DebugMode() ? RemoteSource::Debug : RemoteSource::Firebase;
}

Engine::Task<> WatchFetch(Engine::Delegate<FetchResult> callback) {
    try {
        const FetchResult result = co_await Zel::Require<IRemoteConfig>().GetFetchResultAsync(Source());
        callback(result);
        // Settled before the event is raised, so a handler added during the raise runs at once
        // instead of being lost to the Clear below.
        state = result == FetchResult::Success ? RemoteDataState::Success : RemoteDataState::Failed;
        if (result == FetchResult::Success) FetchSucceeded()();
        FetchSucceeded().Clear();
    } catch (const std::exception& error) {
        Logger::E(error.what());
        callback(FetchResult::Failure);
    }
}

Engine::Task<> FailAfter(double seconds, Engine::CompletionSource<FetchResult> wait, Engine::CancellationToken token) {
    co_await Engine::DelayRealtime(seconds, token);
    wait.SetResult(FetchResult::Failure);
}

}  // namespace

RemoteDataState State() {
    return state;
}

Engine::Task<FetchResult> WaitRemoteFetchTask(std::int64_t timeoutInMs) {
    state = RemoteDataState::Fetching;
    // This Failure only means that nobody waits; the watch can still bring the state to Success.
    if (timeoutInMs == 0) {
        WatchFetch(nullptr);
        return Engine::CompletedTask(FetchResult::Failure);
    }

    const Engine::CompletionSource<FetchResult> wait;
    const Engine::CancellationSource timeout;
    // The cast keeps fractions of a second: 1500 ms becomes 1.5.
    if (timeoutInMs > 0) FailAfter(static_cast<double>(timeoutInMs) / 1000, wait, timeout.Token());
    WatchFetch([wait, timeout](FetchResult result) {
        timeout.Cancel();
        // Posted, so that the waiter finds the state already settled.
        Engine::SyncContext::Main().Post([wait, result] { wait.SetResult(result); });
    });
    return wait.GetTask();
}

void AddOnRemoteFetchSuccessEvent(Engine::Action handler) {
    if (state == RemoteDataState::Success) return handler();
    // After a failure the handler is dropped; while Idle or Fetching it is queued.
    if (state != RemoteDataState::Failed) FetchSucceeded() += std::move(handler);
}

void RemoveOnRemoteFetchSuccessEvent(const Engine::Action& handler) {
    FetchSucceeded() -= handler;
}

bool IsRemoteConfigInitialized() {
    const auto module = Zel::Resolve<IRemoteConfig>();
    return module && module->CurrentStatus() == Zelkor::Core::ModuleStatus::Initialized;
}

ConfigValue GetRemoteValue(const std::string& key) {
    return Zel::Require<IRemoteConfig>().GetValue(key, Source());
}

}  // namespace Foundation::Experiment::RemoteClient
