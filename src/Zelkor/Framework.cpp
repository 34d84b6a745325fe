/*
 * Lists the framework's own settings and modules in a registry, and makes its panel known to the
 * engine by name.
 */
#include "Zelkor/Framework.h"

#include "Zelkor/Analysis/Module/AnalysisModule.h"
#include "Zelkor/Analysis/Module/PrivacyWebPanel.h"
#include "Zelkor/Notifications/Module/NotificationsModule.h"
#include "Zelkor/RemoteConfig/Module/RemoteConfigModule.h"

namespace Zelkor {

Core::TypeRegistry StandardRegistry() {
    using namespace Analysis;
    Core::TypeRegistry registry;
    // CoreSetting goes in without a module of its own.
    registry.AddSetting<Core::Setting::CoreSetting>();
    registry.AddSetting<Analysis::Setting::AnalysisSetting>();
    registry.AddSetting<RemoteConfig::Setting::RemoteConfigSetting>();
    registry.AddSetting<Notifications::Setting::NotificationsSetting>();

    // The module comes first, then the interfaces it is registered under. The four analysis
    // interfaces share one module type.
    registry.AddModule<Analysis::Module::AnalysisModule, IAnalysis, IAttribution, ICrash, IPrivacy>();
    registry.AddModule<Notifications::Module::NotificationsModule, Notifications::INotifications>();
    registry.AddModule<RemoteConfig::Module::RemoteConfigModule, RemoteConfig::IRemoteConfig>();
    return registry;
}

void RegisterComponents() {
    Engine::RegisterComponent<Analysis::Module::PrivacyWebPanel>("PrivacyWebPanel");
}

}  // namespace Zelkor
