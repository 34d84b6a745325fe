// Events and revenue for the attribution service, found with Zel::Resolve<IAttribution>(). Main thread only.
#pragma once

#include "Device/Adjust.h"
#include "Zelkor/Analysis/Records.h"
#include "Zelkor/Core/Api.h"

namespace Zelkor::Analysis {

// Each call raises its event once the module has started. Consent is not asked for.
class IAttribution : public virtual Core::IAPI, public virtual Core::IStatus<Core::ModuleStatus> {
public:
    virtual void TrackEvent(std::string eventToken) = 0;
    virtual void TrackTransaction(std::string transactionId, std::string eventToken, double revenue,
                                  std::string currency) = 0;
    virtual void TrackRevenue(std::string eventToken, double revenue, std::string currency) = 0;
    virtual void TrackAdRevenue(Device::Adjust::AdRevenue adRevenue) = 0;

    Engine::Event<IAttribution&, const EventToken&> OnTrackEvent;
    Engine::Event<IAttribution&, const Transaction&> OnTrackTransaction;
    Engine::Event<IAttribution&, const RevenueEvent&> OnTrackRevenueEvent;
    Engine::Event<IAttribution&, const Device::Adjust::AdRevenue&> OnTrackAdjustAdRevenue;
};

}  // namespace Zelkor::Analysis
