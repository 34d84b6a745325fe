// The two sources of remote configuration. Main thread only.
#pragma once

#include "Zelkor/RemoteConfig/Module/RemoteConfigModule.h"

namespace Zelkor::RemoteConfig::Service {

class SourceBase : public Core::ServiceBase<Module::IRemoteConfigModule>, public Module::IRemoteConfigService {
public:
    Engine::Task<FetchResult> OnGetFetchResultAsync() final { return _fetched.GetTask(); }

protected:
    using Asset = std::shared_ptr<const Setting::RemoteConfigSetting>;

    SourceBase(Asset asset, const Core::Setting::ServiceSetting* setting, Core::Log::ServiceLogger logger)
        : ServiceBase(setting, std::move(logger)), _asset(std::move(asset)) {}

    void LogValue(std::string_view source, std::string_view key, std::string_view text) const;

    Asset _asset;
    Engine::CompletionSource<FetchResult> _fetched;
};

// Serves the values of the settings asset, when its Debug flag is on.
class DebugService final : public SourceBase {
public:
    explicit DebugService(const Asset& asset);
    ConfigValue OnGetConfigValue(const std::string& key) override;

private:
    void OnInit() override;

    Core::Setting::ServiceSetting _ownSetting;
    Engine::OrderedMap<std::string, ConfigValue> _values;
};

// Fetches once in the life of the process, with no retry.
class FirebaseService final : public SourceBase {
public:
    explicit FirebaseService(const Asset& asset);
    ConfigValue OnGetConfigValue(const std::string& key) override;

private:
    void OnInit() override { Run(); }
    Engine::Task<> Run();
    Engine::Task<> FetchDataAsync(std::chrono::seconds cacheExpiration);
    Engine::Task<FetchResult> FetchComplete();
};

}  // namespace Zelkor::RemoteConfig::Service
