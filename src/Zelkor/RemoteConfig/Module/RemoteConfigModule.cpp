/*
 * Starts the debug and Firebase sources and passes requests on to the one asked for. OnInit builds
 * and initialises the services, which call Register on the module from their own start-up.
 * GetFetchResultAsync and GetValue then look the source up through ServiceOf.
 */
#include "Zelkor/RemoteConfig/Module/RemoteConfigModule.h"

#include "Engine/Core/Log.h"
#include "Zelkor/RemoteConfig/Log/RemoteConfigLogger.h"
#include "Zelkor/RemoteConfig/Service/Services.h"

namespace Zelkor::RemoteConfig::Module {

const Core::Log::ILogger& RemoteConfigModule::Logger() const {
    return Log::RemoteConfigLogger::Instance();
}

void RemoteConfigModule::OnInit() {
    _services.push_back(std::make_unique<Service::DebugService>(_setting));
    _services.push_back(std::make_unique<Service::FirebaseService>(_setting));
    // The module turns Initialized without waiting for the Firebase fetch, whose outcome arrives
    // later through GetFetchResultAsync.
    for (const auto& service : _services) service->Init(*this);
    SetStatus(Core::ModuleStatus::Initialized);
}

void RemoteConfigModule::Register(RemoteSource remoteSource, IRemoteConfigService& service) {
    Logger().Log("Register " + Engine::EnumName(remoteSource), Core::Log::LogLevel::Info);
    // The map borrows the service, which _services owns.
    _sources.try_emplace(remoteSource, &service);
}

Engine::Task<FetchResult> RemoteConfigModule::GetFetchResultAsync(RemoteSource remoteSource) {
    IRemoteConfigService* service = ServiceOf(remoteSource);
    return service ? service->OnGetFetchResultAsync() : Engine::CompletedTask(FetchResult::Failure);
}

ConfigValue RemoteConfigModule::GetValue(const std::string& key, RemoteSource remoteSource) {
    IRemoteConfigService* service = ServiceOf(remoteSource);
    return service ? service->OnGetConfigValue(key) : ConfigValue{};
}

IRemoteConfigService* RemoteConfigModule::ServiceOf(RemoteSource remoteSource) const {
    if (!InitSucceed()) {
        Engine::Log::Error("IRemoteConfigModule 尚未初始化成功");
        return nullptr;
    }
    const auto found = _sources.find(remoteSource);
    // Asking for a source that did not register throws, while a module that is not ready gives
    // null, which the callers turn into Failure or an empty value.
    if (found == _sources.end())
        throw std::runtime_error("[RemoteSource]" + Engine::EnumName(remoteSource) + " 没有启用");
    return found->second;
}

}  // namespace Zelkor::RemoteConfig::Module
