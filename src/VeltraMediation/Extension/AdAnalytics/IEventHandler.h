// What the analytics proxy reports each step of an ad's life to. Main thread only.
#pragma once

#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Core/Trace/Errors.h"

namespace VeltraMediation::Core {

// The game has asked for a full-screen ad.
struct FullScreenTrigger {
    std::string cacheInfo;
    bool requesting = false;
    ADStyle adStyle = ADStyle::UnKnown;
    std::string triggerScene;
    std::string placementId;
    // These two may be null.
    std::shared_ptr<IFullScreenAd> ad;
    std::shared_ptr<ExtraLocalParams> extraLocalParams;
};

// Times are milliseconds.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;

    virtual void OnLoadAdSingle(ADStyle adStyle) = 0;
    virtual void OnAdRequest(const RequestParameter& reqParam) = 0;
    virtual void OnAdLoaded(const IMediationAd& ad, std::int64_t costTime) = 0;
    virtual void OnAdLoadFailed(const RequestParameter& reqParam, std::int64_t costTime,
                                const IAdErrorClient& errorClient) = 0;
    virtual void OnFullScreenTrigger(const FullScreenTrigger& trigger) = 0;
    virtual void OnAdShow(const IMediationAd& ad) = 0;
    virtual void OnAdDisplayFailed(const IMediationAd& ad, const IAdErrorClient& errorClient) = 0;
    virtual void OnAdImpression(const IMediationAd& ad) = 0;
    virtual void OnAdClick(const IMediationAd& ad) = 0;
    virtual void OnAdPaid(const IMediationAd& ad, const AdValue& adValue,
                          const std::optional<ExtraParams>& extraParams) = 0;
    virtual void OnRewardOver(const IMediationAd& ad, bool hadGotReward) = 0;
    virtual void OnAdClose(const IMediationAd& ad) = 0;
};

}  // namespace VeltraMediation::Core
