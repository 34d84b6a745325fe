// Sends each step of an ad's life as the event FORMAT_ad_STEP. Main thread only.
#pragma once

#include <map>

#include "VeltraMediation/Extension/AdAnalytics/IEventHandler.h"

namespace VeltraMediation::Core {

class AnalyticsEventHandler final : public IEventHandler {
public:
    // Throws for a format that has no name.
    static std::string GenerateEventName(ADStyle adStyle, std::string_view action);
    // "CODE_MESSAGE", cut to `units`.
    static std::string ConcatErrorMessage(const IAdErrorClient& error, std::size_t units = 100);
    // Facebook tells no revenue, so it is guessed from the eCPMs ranked around the ad, which are -1 where there is
    // none.
    static std::int64_t EstimateMicros(double higher, double lower, double configured);

    void OnLoadAdSingle(ADStyle adStyle) override;
    void OnAdRequest(const RequestParameter& reqParam) override;
    void OnAdLoaded(const IMediationAd& ad, std::int64_t costTime) override;
    void OnAdLoadFailed(const RequestParameter& reqParam, std::int64_t costTime,
                        const IAdErrorClient& errorClient) override;
    void OnFullScreenTrigger(const FullScreenTrigger& trigger) override;
    void OnAdShow(const IMediationAd& ad) override;
    void OnAdDisplayFailed(const IMediationAd& ad, const IAdErrorClient& errorClient) override;
    void OnAdImpression(const IMediationAd& ad) override;
    void OnAdClick(const IMediationAd& ad) override;
    void OnAdPaid(const IMediationAd& ad, const AdValue& adValue,
                  const std::optional<ExtraParams>& extraParams) override;
    void OnRewardOver(const IMediationAd& ad, bool hadGotReward) override;
    void OnAdClose(const IMediationAd& ad) override;

private:
    // Unix milliseconds, or 0 for never.
    struct AdLastActionTime {
        std::int64_t LastReqTime = 0;
        std::int64_t LastTriggerTime = 0;
        std::int64_t LastImpTime = 0;
    };

    std::map<ADStyle, AdLastActionTime> _lastActionTimes;
};

}  // namespace VeltraMediation::Core
