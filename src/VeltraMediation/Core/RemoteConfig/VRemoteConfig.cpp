/*
 * Reads remote values through the framework's module, which is looked up again for each call, with
 * a debug switch that selects the source.
 */
#include "VeltraMediation/Core/RemoteConfig/VRemoteConfig.h"

#include "Zelkor/Core/Zel.h"

namespace VeltraMediation::Core {
namespace {

using namespace Zelkor::RemoteConfig;

bool remoteConfigDebugMode = false;

IRemoteConfig& Module() {
    return Zelkor::Core::Zel::Require<IRemoteConfig>();
}

}  // namespace

void VMSettings::EnableRemoteConfigDebugMode(bool enabled) {
    remoteConfigDebugMode = enabled;
}

bool VMSettings::IsRemoteConfigDebugModeEnabled() {
    return remoteConfigDebugMode;
}

RemoteSource VRemoteConfig::GetRemoteSource() {
    return remoteConfigDebugMode ? RemoteSource::Debug : RemoteSource::Firebase;
}

ConfigValue VRemoteConfig::GetValue(const std::string& key) {
    return Module().GetValue(key, GetRemoteSource());
}

// The key is taken by value because the coroutine may suspend, and a reference could then outlive
// the caller's string. A fetch that ends in anything but Success gives nullopt.
Engine::Task<std::optional<ConfigValue>> VRemoteConfig::GetValueAsync(std::string key) {
    if (co_await Module().GetFetchResultAsync(GetRemoteSource()) != FetchResult::Success) co_return std::nullopt;
    co_return Module().GetValue(key, RemoteSource::Firebase);
}

}  // namespace VeltraMediation::Core
