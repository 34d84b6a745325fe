// The experiments' view of the remote configuration: its debug source in the client's debug mode, and otherwise
// Firebase. Main thread only.
#pragma once

#include "Engine/Core/Delegate.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Foundation::Experiment::RemoteClient {

enum class RemoteDataState : std::int32_t { Idle, Fetching, Success, Failed };

RemoteDataState State();

// Starts watching the fetch, and waits for it that long: not at all for 0, and without end below 0. It never throws;
// a time-out is a Failure, and the watch goes on after it.
Engine::Task<Zelkor::RemoteConfig::FetchResult> WaitRemoteFetchTask(std::int64_t timeoutInMs);

// Runs `handler` once when the watched fetch succeeds, or at once if it has.
void AddOnRemoteFetchSuccessEvent(Engine::Action handler);
void RemoveOnRemoteFetchSuccessEvent(const Engine::Action& handler);

bool IsRemoteConfigInitialized();
Zelkor::RemoteConfig::ConfigValue GetRemoteValue(const std::string& key);

}  // namespace Foundation::Experiment::RemoteClient
