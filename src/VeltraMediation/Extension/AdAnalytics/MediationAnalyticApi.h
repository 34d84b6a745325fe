// Stands between the facade and its API, and follows loads and shown ads for the analytics. Main thread only.
#pragma once

#include "VeltraMediation/Core/Api/MediationApi.h"
#include "VeltraMediation/Extension/AdAnalytics/IEventHandler.h"

namespace VeltraMediation::Core {

class MediationAnalyticApi final : public MergeMediationApi {
public:
    // Makes the facade's loads go through here.
    static void Proxy();

    static void CallLoadAdEventSingle(ADStyle adStyle);
    // From here on the trigger's ad, if it has one, is followed.
    static void CallFullScreenTriggerEvent(const FullScreenTrigger& trigger);
    // For a banner's first Show, and then for every one.
    static void CallShowBanner(const std::shared_ptr<IBannerAd>& ad);
    static void CallShowBannerEveryTime(const std::shared_ptr<IBannerAd>& ad);

    void LoadBanner(std::shared_ptr<BannerRequestParameter> reqParam, SessionCallback onSessionCallback) override;
    std::shared_ptr<IAdPopper> LoadInterstitial(std::shared_ptr<RequestParameter> reqParam,
                                                SingleLoadedCallback onSingleLoadedEvent,
                                                SessionCallback onSessionCallback) override;
    std::shared_ptr<IAdPopper> LoadReward(std::shared_ptr<RequestParameter> reqParam,
                                          SingleLoadedCallback onSingleLoadedEvent,
                                          SessionCallback onSessionCallback) override;
};

}  // namespace VeltraMediation::Core
