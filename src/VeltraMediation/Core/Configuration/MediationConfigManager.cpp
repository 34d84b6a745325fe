/*
 * Reads the cached configuration and replaces it with what the server sends. Both jobs run on
 * workers and share the cache file under a reader-writer lock, while the count of running fetches
 * stays on the main thread. An answer is parsed and its status checked before the file is touched,
 * so a failed fetch leaves the previous configuration in place.
 */
#include "VeltraMediation/Core/Configuration/MediationConfigManager.h"

#include <shared_mutex>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core::MediationConfigManager {
namespace {

// Atomic because Fetch writes it on a worker while ShouldRefresh reads it on the main thread.
std::atomic<std::int64_t> lastRefreshTime = 0;
int runningFetches = 0;

// Held only while the file is touched, so that a slow server keeps no reader waiting.
std::shared_mutex& CacheLock() {
    static auto& lock = *new std::shared_mutex;
    return lock;
}

std::optional<ResponseData> GetCachedAdsConfig() {
    try {
        const std::shared_lock lock(CacheLock());
        const auto response =
            Response::Parse(Engine::Files().ReadIfExists(BaseMediation::CacheFilePath()).value_or(""));
        return response ? response->data : std::nullopt;
    } catch (const std::exception& error) {
        // The built-in configuration serves until the next fetch replaces the file.
        L::E(error.what());
        Engine::Log::Warning(fmt::format("The cached configuration {} cannot be read, and the built-in one serves: {}",
                                         BaseMediation::CacheFilePath().string(), error.what()));
        return std::nullopt;
    }
}

std::optional<ResponseData> Fetch(const Engine::Http::Request& request) {
    const std::string body = Engine::Http::Get(request);
    if (body.empty()) throw std::runtime_error("Response content is null");
    const auto response = Response::Parse(body);
    if (!response) throw std::runtime_error("Response parse failed!");
    if (response->status != "ok")
        throw std::runtime_error(fmt::format("Error happened!errno:{}", response->errorNumber));

    // The body is stored just as it was received, so the next start parses the same text that has
    // passed here.
    if (response->data) {
        const Engine::Path file = BaseMediation::CacheFilePath();
        const std::lock_guard lock(CacheLock());
        Engine::Files().Replace(file, body);
        L::D("成功刷新Mediation默认配置：" + file.string());
    }
    // An "ok" answer without data gets here too and starts the interval, whereas a failure throws
    // earlier and leaves the old time. After a success at 1,000,000, ShouldRefresh holds again
    // from 2,800,001.
    lastRefreshTime = GameTime::GetTimestamps();
    return response->data;
}

}  // namespace

Engine::Task<std::optional<ResponseData>> GetCachedConfig() {
    return Engine::Workers::Run(&GetCachedAdsConfig);
}

bool ShouldRefresh() {
    return runningFetches == 0 && GameTime::GetTimestamps() - lastRefreshTime > IntervalTime;
}

Engine::Task<std::optional<ResponseData>> RefreshControllerFromServer(std::chrono::milliseconds timeout) {
    // A count and not a flag, because this function does not check ShouldRefresh itself and calls
    // may overlap. The guard lowers it on every way out, exceptions included.
    ++runningFetches;
    const Engine::Connection atEnd([] { --runningFetches; });
    try {
        // Built before the switch to a worker, since the address is read from the facade, which
        // belongs to the main thread. The worker gets its own copy.
        const Engine::Http::Request request{OrbelleMediation::Instance().GetRemoteUrl(), timeout};
        L::D("开始刷新Mediation本地配置-MediationURL: " + request.url);
        co_return co_await Engine::Workers::Run([request] { return Fetch(request); }, Engine::Workers::Job::Long);
    } catch (const std::exception& error) {
        L::D(fmt::format("刷新Mediation默认配置失败，原因如下：{}", error.what()));
        throw;
    }
}

}  // namespace VeltraMediation::Core::MediationConfigManager
