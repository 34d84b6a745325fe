// What the analytics module and its services see of one another. Main thread only.
#pragma once

#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Analysis/IAttribution.h"
#include "Zelkor/Analysis/ICrash.h"
#include "Zelkor/Analysis/IPrivacy.h"
#include "Zelkor/Core/Module.h"

namespace Zelkor::Analysis::Service {

class IAnalysisModule : public virtual Core::IModule,
                        public IAnalysis,
                        public IPrivacy,
                        public IAttribution,
                        public ICrash {};

// A service whose back end may know which campaign brought the player.
class ICampaignSource : public virtual Core::IService<IAnalysisModule> {
public:
    // The campaign is empty when the back end knows none.
    Engine::Event<Platform, const std::string&> CampaignEvent;

protected:
    // Reports what an earlier launch stored, if anything.
    void ReplayCampaign(Platform platform) const;
    void StoreAndReportCampaign(Platform platform, const std::string& campaign) const;
};

class IAnalysisService : public ICampaignSource {
public:
    virtual std::string_view AnalysisName() const = 0;
    virtual Service::Platform Platform() const = 0;
    virtual void OnSendEvent(const EventInfo& event) = 0;
    virtual void OnSetUserProperty(const PropertyInfo& property) = 0;
};

class IAttributionService : public ICampaignSource {
public:
    virtual void OnTrackEvent(IAttribution& sender, const EventToken& token) = 0;
    virtual void OnTrackTransaction(IAttribution& sender, const Transaction& transaction) = 0;
    virtual void OnTrackRevenueEvent(IAttribution& sender, const RevenueEvent& event) = 0;
    virtual void OnTrackAdRevenue(IAttribution& sender, const Device::Adjust::AdRevenue& adRevenue) = 0;
};

class ICrashService : public virtual Core::IService<IAnalysisModule> {
public:
    virtual void OnSetCrashKey(ICrash& sender, const CrashKey& key) = 0;
    virtual void OnSetUserId(const std::string& identifier) = 0;
};

}  // namespace Zelkor::Analysis::Service
