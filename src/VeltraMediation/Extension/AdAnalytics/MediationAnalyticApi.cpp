/*
 * Stands in front of the mediation API and reports what passes through it. Load calls go on to
 * OriginApi with a session callback that Reported has wrapped, so the request and its outcome are
 * both seen. Trigger and banner calls attach TrackAdBehaviorOnCallShow to the ad, which waits for
 * the show call before it subscribes to the content events. The reports end in one
 * AnalyticsEventHandler, while the optional log lines go through LogBehavior.
 */
#include "VeltraMediation/Extension/AdAnalytics/MediationAnalyticApi.h"

#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Extension/AdAnalytics/AnalyticsEventHandler.h"

namespace VeltraMediation::Core {
namespace {

// Made on first use and never deleted. All reports must share this one instance, because it
// remembers the last action times of each format.
IEventHandler& Handler() {
    static auto& handler = *new AnalyticsEventHandler;
    return handler;
}

// Reports the request now, and its outcome just before `caller` hears of it.
SessionCallback Reported(const std::shared_ptr<RequestParameter>& reqParam, SessionCallback caller) {
    // Runs while the arguments of the load call are being evaluated, so the request is reported
    // before OriginApi starts loading.
    Handler().OnAdRequest(*reqParam);
    return [reqParam, caller = std::move(caller), start = GameTime::GetTimestamps()](const SessionResult& result) {
        // Measured before anything is reported, so the handler's own work does not count.
        const std::int64_t costTime = GameTime::GetTimestamps() - start;
        Contain([&] {
            // A failed session has no ad to take the request from, which is why the callback keeps
            // reqParam.
            result.Success() ? Handler().OnAdLoaded(*result.GetResult(), costTime)
                             : Handler().OnAdLoadFailed(*reqParam, costTime, *result.GetError());
        });
        // Called outside Contain, which covers only the reporting. An empty callback is allowed.
        if (caller) caller(result);
    };
}

// Every handler below is bound to the ad, and so runs only while that lives.

void ReportContent(IMediationAd& ad) {
    const ADStyle style = ad.ReqParam()->Style;
    // Runs at the show call. A banner's show is reported by CallShowBannerEveryTime instead.
    if (style != ADStyle::Banner) Handler().OnAdShow(ad);
    ad.Content().OnAdImpressionEvent += {&ad, [&ad] { Handler().OnAdImpression(ad); }};
    ad.Content().OnAdClickedEvent += {&ad, [&ad] { Handler().OnAdClick(ad); }};
    ad.Content().OnAdPaidEvent +=
        {&ad, [&ad](const AdValue& value, const auto& extras) { Handler().OnAdPaid(ad, value, extras); }};

    auto* fullScreen = dynamic_cast<IFullScreenAd*>(&ad);
    if (!fullScreen) return;
    // Shared by the reward and close callbacks below, which outlive this call.
    const auto rewarded = std::make_shared<bool>(false);
    fullScreen->Content().OnAdFailedToShowEvent +=
        {&ad, [&ad](ErrorClient error) { Handler().OnAdDisplayFailed(ad, *error); }};
    // Only noted here; the reward is reported at closing, so an ad closed early sends "rewarded"
    // as false.
    fullScreen->Content().OnUserEarnedRewardEvent += {&ad, [rewarded](const Reward&) { *rewarded = true; }};
    fullScreen->Content().OnAdClosedEvent +=
        {&ad, [=, &ad] { style == ADStyle::Reward ? Handler().OnRewardOver(ad, *rewarded) : Handler().OnAdClose(ad); }};
}

void LogBehavior(const IMediationAd& ad, const char* behavior, const AdValue* paid = nullptr,
                 const IAdErrorClient* error = nullptr) {
    L::Do("Out", behavior, ad.ReqParam().get(), ad.AdParam().get(), ad.GetValue(), paid, error);
}

void LogContent(IMediationAd& ad) {
    // The inner callback takes whatever arguments an event has and drops them, so one helper fits
    // events of different signatures.
    const auto logAs = [&ad](auto& event, const char* behavior) {
        event += {&ad, [&ad, behavior](const auto&...) { LogBehavior(ad, behavior); }};
    };
    LogBehavior(ad, "CallShowAd");
    ad.Content().OnAdPaidEvent +=
        {&ad, [&ad](const AdValue& value, const auto&) { LogBehavior(ad, "OnAdPaid", &value); }};
    logAs(ad.Content().OnAdImpressionEvent, "OnAdImpression");
    logAs(ad.Content().OnAdClickedEvent, "OnAdClicked");
    // Banner and full-screen content offer different events, so each kind gets its own set after
    // the common ones.
    if (auto* banner = dynamic_cast<IBannerAd*>(&ad)) {
        logAs(banner->Content().OnAdDetailOpenedEvent, "OnAdDetailOpened");
        logAs(banner->Content().OnAdDetailClosedEvent, "OnAdDetailClose");
    } else if (auto* fullScreen = dynamic_cast<IFullScreenAd*>(&ad)) {
        fullScreen->Content().OnAdFailedToShowEvent +=
            {&ad, [&ad](ErrorClient error) { LogBehavior(ad, "OnAdFailedToShow", nullptr, error.get()); }};
        logAs(fullScreen->Content().OnAdClosedEvent, "OnAdClosed");
        logAs(fullScreen->Content().OnUserEarnedRewardEvent, "OnUserEarnedReward");
    }
}

// Nothing is subscribed for a null ad. The raw pointer is held by the ad's own event and needs no
// ownership; a shared pointer there would make the ad keep itself alive.
void TrackAdBehaviorOnCallShow(IMediationAd* ad) {
    if (!ad) return;
    ad->OnCallShowMethodEvent += [ad] { ReportContent(*ad); };
    // The log setting is read now, so switching it later does not affect this ad. Reporting is
    // subscribed before logging.
    if (OrbelleMediation::IsShowLog()) ad->OnCallShowMethodEvent += [ad] { LogContent(*ad); };
}

}  // namespace

void MediationAnalyticApi::Proxy() {
    // Made before it is installed, so that it finds the API that it stands in front of.
    static const auto& proxy = *new auto(std::make_shared<MediationAnalyticApi>());
    // A repeated call installs the same proxy again, not a second one around it.
    OrbelleMediation::Instance().SetApiDelegate(proxy);
}

void MediationAnalyticApi::CallLoadAdEventSingle(ADStyle adStyle) {
    Handler().OnLoadAdSingle(adStyle);
}

void MediationAnalyticApi::CallFullScreenTriggerEvent(const FullScreenTrigger& trigger) {
    // The trigger is reported even without an ad; only the tracking below needs one.
    Handler().OnFullScreenTrigger(trigger);
    TrackAdBehaviorOnCallShow(trigger.ad.get());
}

void MediationAnalyticApi::CallShowBanner(const std::shared_ptr<IBannerAd>& ad) {
    TrackAdBehaviorOnCallShow(ad.get());
}

void MediationAnalyticApi::CallShowBannerEveryTime(const std::shared_ptr<IBannerAd>& ad) {
    // The counterpart of the banner exception in ReportContent; the style test stops an ad
    // requested under another format from reporting its show twice.
    if (ad && ad->ReqParam()->Style == ADStyle::Banner) Handler().OnAdShow(*ad);
}

void MediationAnalyticApi::LoadBanner(std::shared_ptr<BannerRequestParameter> reqParam,
                                      SessionCallback onSessionCallback) {
    // reqParam is copied, not moved, because Reported reads it in the same call and the order of
    // evaluation is not fixed.
    OriginApi->LoadBanner(reqParam, Reported(reqParam, std::move(onSessionCallback)));
}

std::shared_ptr<IAdPopper> MediationAnalyticApi::LoadInterstitial(std::shared_ptr<RequestParameter> reqParam,
                                                                  SingleLoadedCallback onSingleLoadedEvent,
                                                                  SessionCallback onSessionCallback) {
    // The callback for single loaded ads passes through unwrapped; only the session's outcome is
    // reported.
    return OriginApi->LoadInterstitial(reqParam, std::move(onSingleLoadedEvent),
                                       Reported(reqParam, std::move(onSessionCallback)));
}

std::shared_ptr<IAdPopper> MediationAnalyticApi::LoadReward(std::shared_ptr<RequestParameter> reqParam,
                                                            SingleLoadedCallback onSingleLoadedEvent,
                                                            SessionCallback onSessionCallback) {
    return OriginApi->LoadReward(reqParam, std::move(onSingleLoadedEvent),
                                 Reported(reqParam, std::move(onSessionCallback)));
}

}  // namespace VeltraMediation::Core
