// For builds that keep part of their content on a server. This build ships all of it, and calls none of this.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util {

namespace BuildSettings {

inline constexpr auto version = "remote";
inline constexpr auto platform = "Android";
inline constexpr auto where = "Production";
inline constexpr auto RemoteCatalogHashKey = "RemoteCatalogHashKey";

// The host of assets/resources/Settings/ContentServer.json, and the game's folder on it.
std::string url();
std::string RemoteCatalogUrl();
std::string RemoteCatalogHashUrl();
Path RemoteCatalogCachePath();

}  // namespace BuildSettings

// Each gives false for any failure.
namespace RemoteResUtil {

// Loads the server's current catalog, from the cached copy when that is the same.
Task<bool> CheckAndUpdateCatalog();
// The bytes still to download.
Task<std::pair<bool, std::int64_t>> GetDownloadSizeAsync();
// `progressEvent` hears of an unfinished download every ten frames.
Task<bool> DownloadRemoteResAsync(Delegate<float> progressEvent = {});

}  // namespace RemoteResUtil
}  // namespace Quillmere::Scripts::Util
