// Keeps the server's last good configuration in the cache file. What is fetched applies from the next start.
// Main thread only; the disk and the network are left to workers.
#pragma once

#include <chrono>
#include <optional>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Configuration/Response.h"

namespace VeltraMediation::Core::MediationConfigManager {

// The least time between two successful fetches, in milliseconds.
inline constexpr std::int64_t IntervalTime = 1'800'000;

// Nothing when the file is missing, or is damaged or unreadable, which is logged.
Engine::Task<std::optional<ResponseData>> GetCachedConfig();

// Not while a fetch runs, nor within IntervalTime of a successful one.
bool ShouldRefresh();
// Gives nothing for an "ok" answer without data, and throws for every failure. Only data replaces the cache file.
Engine::Task<std::optional<ResponseData>> RefreshControllerFromServer(
    std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace VeltraMediation::Core::MediationConfigManager
