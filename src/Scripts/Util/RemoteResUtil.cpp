/*
 * Brings the content catalog up to date from a server and downloads the content under one label.
 * The update fetches the catalog's hash first and loads the cached file if the stored hash agrees;
 * otherwise it fetches the whole catalog, replaces the file and loads that. Requests and the file
 * write run on workers, and exceptions in the public coroutines come back as a false result.
 */
#include "Scripts/Util/RemoteResUtil.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/ContentCatalog.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Preferences.h"

namespace Quillmere::Scripts::Util {

namespace BuildSettings {
namespace {

struct ContentServer {
    void Read(Field fields) { fields.Require("host", host); }
    std::string host;
};

std::string CatalogUrl(std::string_view extension) {
    // The host must come without a scheme. The header's constants make the path
    // "/Quillmere/Android/Catalog/Production/catalog_remote.json" for the extension "json".
    return fmt::format("https://{}/{}/Catalog/{}/catalog_{}.{}", url(), platform, where, version, extension);
}

}  // namespace

std::string url() {
    return Engine::Assets::Load<ContentServer>(Resources::NameOf("Settings/ContentServer"))->host + "/Quillmere";
}

std::string RemoteCatalogUrl() {
    return CatalogUrl("json");
}
std::string RemoteCatalogHashUrl() {
    return CatalogUrl("hash");
}

Path RemoteCatalogCachePath() {
    return Application::Info().dataFolder / fmt::format("catalog_{}.json", version);
}

}  // namespace BuildSettings

namespace RemoteResUtil {
namespace {

using namespace BuildSettings;

constexpr auto Label = "remote";

Task<std::string> Get(std::string url) {
    // The lambda needs its own copy of the address, since the parameter is gone once this function
    // has returned the task.
    return Workers::Run([url] { return Http::Get({url}); }, Workers::Job::Long);
}

// Turns a missing or unreadable file into false, so that the caller can go on to a fresh download
// and does not end in its own catch.
Task<bool> TryLoadCache() {
    try {
        co_await ContentCatalog::Load(RemoteCatalogCachePath());
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace

Task<bool> CheckAndUpdateCatalog() {
    try {
        Preferences& preferences = Preferences::Default();
        const std::string hash = co_await Get(RemoteCatalogHashUrl());
        if (hash == preferences.Get<std::string>(RemoteCatalogHashKey) && co_await TryLoadCache()) co_return true;

        const std::string catalog = co_await Get(RemoteCatalogUrl());
        co_await Workers::Run([catalog] { Files().Replace(RemoteCatalogCachePath(), catalog); });
        if (!co_await TryLoadCache()) co_return false;
        // Stored last on purpose. If it were set before the file is replaced, a failed write would
        // leave the new hash beside the old catalog, and the next check would take that for
        // current.
        preferences.Set(RemoteCatalogHashKey, hash);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<std::pair<bool, std::int64_t>> GetDownloadSizeAsync() {
    try {
        co_return {true, ContentCatalog::DownloadSize(Label)};
    } catch (const std::exception&) {
        co_return {false, 0};
    }
}

Task<bool> DownloadRemoteResAsync(Delegate<float> progressEvent) {
    try {
        const ContentCatalog::Download download = ContentCatalog::StartDownload(Label);
        // Progress is reported only while the download runs, so the last value heard may fall
        // short of the end. Callers should take completion from the returned result.
        while (!download.done.IsCompleted()) {
            progressEvent(*download.progress);
            co_await DelayFrames(10);
        }
        download.done.Result();
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace RemoteResUtil
}  // namespace Quillmere::Scripts::Util
