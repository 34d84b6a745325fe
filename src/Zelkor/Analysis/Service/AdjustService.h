// Attribution by Adjust. It is ready as soon as it has started, and so queues nothing. Main thread only.
#pragma once

#include "Zelkor/Analysis/Service/Interfaces.h"
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"

namespace Zelkor::Analysis::Service {

class AdjustService final : public Core::ServiceBase<IAnalysisModule>, public IAttributionService {
public:
    explicit AdjustService(const Setting::AdjustSetting& setting);

    void OnTrackEvent(IAttribution& sender, const EventToken& token) override;
    void OnTrackTransaction(IAttribution& sender, const Transaction& transaction) override;
    void OnTrackRevenueEvent(IAttribution& sender, const RevenueEvent& event) override;
    void OnTrackAdRevenue(IAttribution& sender, const Device::Adjust::AdRevenue& adRevenue) override;

private:
    void OnInit() override;
    void StartSdk();
    Engine::Task<> PassPushToken();
    void OnAttribution(const Device::Adjust::Attribution& attribution);

    const Setting::AdjustSetting& _setting;
    Engine::Ref<Engine::GameObject> _adjustInstance;
};

}  // namespace Zelkor::Analysis::Service
