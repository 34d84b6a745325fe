// The SDK's view of the framework's remote configuration. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace VeltraMediation::Core {

namespace VMSettings {

// Off at first. While on, values come from the debug source.
void EnableRemoteConfigDebugMode(bool enabled);
bool IsRemoteConfigDebugModeEnabled();

}  // namespace VMSettings

// The two reads throw when the module is absent or the source is not enabled.
namespace VRemoteConfig {

inline constexpr const char* KEY_MAX_DYNAMIC_BIDS_RATE_4_Banner = "max_dynamic_bids_rate_banner";
inline constexpr const char* KEY_MAX_DYNAMIC_BIDS_RATE_4_INTERSTITIAL = "max_dynamic_bids_rate_interstitial";
inline constexpr const char* KEY_MAX_DYNAMIC_BIDS_RATE_4_REWARD = "max_dynamic_bids_rate_reward";

Zelkor::RemoteConfig::RemoteSource GetRemoteSource();
// Without waiting for a fetch.
Zelkor::RemoteConfig::ConfigValue GetValue(const std::string& key);
// Nothing when the fetch fails.
Engine::Task<std::optional<Zelkor::RemoteConfig::ConfigValue>> GetValueAsync(std::string key);

}  // namespace VRemoteConfig
}  // namespace VeltraMediation::Core
