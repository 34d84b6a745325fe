// The extension that turns ad revenue into analytics events, as the remote configuration asks, and passes each paid
// impression on to attribution. Main thread only.
#pragma once

#include "VeltraMediation/Core/Data/AdRevenuePaidInfo.h"
#include "Zelkor/Core/Module.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Extension/MinuteTicker.h"
#include "Zelkor/Extension/UserValueEvent/Collector.h"
#include "Zelkor/Extension/UserValueEvent/ECpmCollector.h"
#include "Zelkor/Extension/UserValueEvent/UserValueEventSetting.h"

namespace Zelkor::Extension::UserValueEvent {

class UserValueEventReporter final : public Core::IExtension {
public:
    const Core::Setting::ExtensionSetting* ExtensionSetting() const override { return _setting.get(); }
    // Impressions and events go unseen until the fetch of the conditions has ended.
    void Init() override { Start(); }

private:
    Engine::Task<> Start();
    void RegisterMediationAdRevenue();
    void OnUacEvent(VeltraMediation::Core::ADStyle style, int networkId, const VeltraMediation::Core::AdValue& value);
    void HandleAdRevenuePaid(double revenue, AdFormat format, int networkId);
    void ForwardAdRevenue(const VeltraMediation::Core::AdRevenuePaidInfo& paid) const;

    std::shared_ptr<const UserValueEventSetting> _setting = Core::Zel::ResolveSetting<UserValueEventSetting>();
    std::shared_ptr<Analysis::IAttribution> _attribution = Core::Zel::Resolve<Analysis::IAttribution>();
    std::optional<Collector> _adCollector;
    ECpmCollector _eCpmCollector{UserValueEventSetting::ECpmRecordStoragePath};
};

using MinuteTicker = BasicMinuteTicker<UserValueEventReporter>;

}  // namespace Zelkor::Extension::UserValueEvent
