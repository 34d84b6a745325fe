// Hands each request to the service of its source. Main thread only.
#pragma once

#include <map>

#include "Zelkor/Core/Module.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"
#include "Zelkor/RemoteConfig/Setting/RemoteConfigSetting.h"

namespace Zelkor::RemoteConfig::Module {

class IRemoteConfigModule;

class IRemoteConfigService : public virtual Core::IService<IRemoteConfigModule> {
public:
    virtual Engine::Task<FetchResult> OnGetFetchResultAsync() = 0;
    virtual ConfigValue OnGetConfigValue(const std::string& key) = 0;
};

// What the sources see of the module.
class IRemoteConfigModule : public virtual Core::IModule, public IRemoteConfig {
public:
    // The first service of a source holds.
    virtual void Register(RemoteSource remoteSource, IRemoteConfigService& service) = 0;
};

class RemoteConfigModule final : public Core::ModuleBase, public IRemoteConfigModule {
public:
    const Core::Setting::ModuleSetting* ModuleSetting() const override { return _setting.get(); }
    const Core::Log::ILogger& Logger() const override;

    void Register(RemoteSource remoteSource, IRemoteConfigService& service) override;
    Engine::Task<FetchResult> GetFetchResultAsync(RemoteSource remoteSource) override;
    ConfigValue GetValue(const std::string& key, RemoteSource remoteSource) override;

private:
    void OnInit() override;
    // Null before the module has started.
    IRemoteConfigService* ServiceOf(RemoteSource remoteSource) const;

    std::shared_ptr<const Setting::RemoteConfigSetting> _setting =
        Core::Setting::SerializeSetting::LoadSetting<Setting::RemoteConfigSetting>();
    std::vector<std::unique_ptr<IRemoteConfigService>> _services;
    std::map<RemoteSource, IRemoteConfigService*> _sources;
};

}  // namespace Zelkor::RemoteConfig::Module
