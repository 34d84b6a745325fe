/*
 * Builds the analytics event for each step of an ad's life. Request, load and trigger steps go
 * straight to SendEvent, while steps of an ad on show pass through SendStep and SendShown, which
 * add the scene. SendEvent then appends what it can read from the request and the ad, and the app
 * and SDK identity. The times in _lastActionTimes outlive single ads: load, trigger and impression
 * write them per format, and the trigger event reports them. A Facebook impression also yields an
 * estimated revenue, worked out from the Admob units ranked around it.
 */
#include "VeltraMediation/Extension/AdAnalytics/AnalyticsEventHandler.h"

#include <cmath>

#include <fmt/format.h>

#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"
#include "VeltraMediation/Core/Engine/Group/GroupCore.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"
#include "VeltraMediation/Extension/Ump/UmpController.h"

namespace VeltraMediation::Core {
namespace {

using Zelkor::Analysis::EventParameter;
using Zelkor::Analysis::EventParameters;

// Missing and empty text are treated alike: the key is left out.
void AddIfAny(EventParameters& parameters, const char* key, const std::optional<std::string>& text) {
    if (text && !text->empty()) parameters.emplace_back(key, *text);
}

void AddController(EventParameters& parameters, const MediationController& controller) {
    parameters.emplace_back("load_method", static_cast<int>(controller.concurrent));
    AddIfAny(parameters, "conf_id", controller.conf_id);
}

// Which keys follow depends on the ending of the event name, so the actions passed to
// GenerateEventName decide what is sent here.
void AddAd(EventParameters& parameters, std::string_view eventName, const IMediationAd& ad) {
    const AdParameter& unit = *ad.AdParam();
    const RequestParameter& request = *ad.ReqParam();
    parameters.emplace_back("unit_id", unit.SdkUnitId());
    parameters.emplace_back("platform", static_cast<int>(unit.Platform()));
    parameters.emplace_back("step", unit.AdStep());

    // The fill is the only event with an ad that comes before its trigger.
    if (eventName.ends_with("_ad_fill")) return;
    const bool isTrigger = eventName.ends_with("_ad_trigger");
    // OnFullScreenTrigger passes no request to SendEvent, so the controller's keys have to come
    // from the ad's own request.
    if (isTrigger) AddController(parameters, request.Controller);
    // The paid event is left out because OnAdPaid adds these keys itself, from the values that
    // came with the payment.
    if (request.Style != ADStyle::Banner && unit.Platform() == Platform::Applovin && !eventName.ends_with("_ad_paid")) {
        AddIfAny(parameters, "network_id", ad.ExtraData.NetworkId);
        AddIfAny(parameters, "network_name", ad.ExtraData.NetworkName);
        AddIfAny(parameters, "network_placement", ad.ExtraData.NetworkPlacement);
    }
    // The trigger adds its own "current_lid", taken from the trigger's parameters instead of the
    // ad's request.
    if (!isTrigger && request.ExtraLocalParams)
        AddIfAny(parameters, "current_lid", request.ExtraLocalParams->currentLid);
}

// Either pointer may be null.
void SendEvent(std::string eventName, const RequestParameter* request, const IMediationAd* ad,
               EventParameters parameters) {
    if (request) {
        parameters.emplace_back("request_key", request->RequestKey);
        parameters.emplace_back("placement_id", request->PlacementId);
        // A controller equal to a default one adds no keys.
        if (request->Controller != MediationController{}) AddController(parameters, request->Controller);
    }
    // AddAd reads the event name, so it has to come before the name is moved away below.
    if (ad) AddAd(parameters, eventName, *ad);
    parameters.emplace_back("app_id", OrbelleMediation::Instance().AppId());
    parameters.emplace_back("sdk_vcode", OrbelleMediation::VersionCode);
    parameters.emplace_back("sdk_vname", OrbelleMediation::VersionName);
    Extension::Analytics::AnalysisModule::SendEvent(std::move(eventName), std::move(parameters));
}

// An event of an ad that is being shown, which all begin with the scene.
void SendShown(std::string eventName, const IMediationAd& ad, EventParameters parameters) {
    parameters.insert(parameters.begin(), {"impression_scene", ad.GetImpressionScene()});
    SendEvent(std::move(eventName), ad.ReqParam().get(), &ad, std::move(parameters));
}

void SendStep(std::string_view step, const IMediationAd& ad, EventParameters parameters) {
    SendShown(AnalyticsEventHandler::GenerateEventName(ad.ReqParam()->Style, step), ad, std::move(parameters));
}

// Time from the ad's creation until now, so each call gives a new reading.
EventParameter StorageTime(const IMediationAd& ad) {
    return {"ad_storage_time", GameTime::GetTimestamps() - ad.GetCreatedTime()};
}

// Counted from the call to show, not from the impression event.
EventParameter ImpressionTime(const IMediationAd& ad) {
    return {"impression_time", GameTime::GetTimestamps() - ad.GetCallShowTime()};
}

// The "bi_" events exist only for concurrent modes that IsCsV10Plus accepts, and the ad must come
// from the given platform.
bool HasBiEvents(const IMediationAd& ad, Platform platform) {
    return IsCsV10Plus(ad.ReqParam()->Controller.concurrent) && ad.AdParam()->Platform() == platform;
}

// The Admob units ranked just above and below a Facebook ad.
auto NeighboursOf(const IMediationAd& ad) {
    const RequestParameter& request = *ad.ReqParam();
    const auto& group = ad.GetRequest()->GetGroupRequest();
    // With the switch at NONE, an Admob unit counts only if this ad's group requested it;
    // otherwise all the Admob units of the configuration count.
    const bool onlyRequested = request.AdsGlobalConfig.GetAdxSwitch() == AdxSwitch::NONE;
    const auto isUnit = [](const PlatformMedium& medium, const AdParameter& unit) {
        return medium.platform_id == unit.Platform() && medium.placement_id == unit.SdkUnitId();
    };

    std::vector<PlatformMedium> candidates;
    for (const PlatformMedium& medium : request.Controller.ad) {
        // Without a group no unit counts as requested, which at NONE leaves just the ad's own
        // entry.
        const bool requested =
            group && std::ranges::any_of(group->GetRequests(), [&](const auto& unit) { return isUnit(medium, *unit); });
        // The ad's own entry is kept in either case, and the configured order is preserved. From
        // Admob A, this ad, Admob B, with only A requested, NONE leaves A and the ad; another
        // setting leaves all three.
        if (isUnit(medium, *ad.AdParam()) || (medium.platform_id == Platform::Admob && (requested || !onlyRequested))) {
            candidates.push_back(medium);
        }
    }
    return GroupCore::FindFbValueScope(candidates, ad);
}

// Facebook ads also name their neighbours, Admob ads send the event without them, and other
// platforms send nothing. The caller passes the time in so that this event and the ordinary one
// carry the same reading.
void SendBiEvent(const char* eventName, const IMediationAd& ad, const EventParameter& time) {
    EventParameters parameters = {time, {"ad_style", static_cast<int>(ad.ReqParam()->Style)}};
    if (HasBiEvents(ad, Platform::Facebook)) {
        const auto [higher, lower] = NeighboursOf(ad);
        // A neighbour without a unit id means that the ad stands at that end of the ranking.
        parameters.emplace_back("value_higher", higher.unitId.value_or("").empty() ? "highest" : *higher.unitId);
        parameters.emplace_back("value_lower", lower.unitId.value_or("").empty() ? "lowest" : *lower.unitId);
    } else if (!HasBiEvents(ad, Platform::Admob)) {
        return;
    }
    SendShown(eventName, ad, std::move(parameters));
}

}  // namespace

std::string AnalyticsEventHandler::GenerateEventName(ADStyle adStyle, std::string_view action) {
    if (ADStyleName::StyleName(adStyle).empty())
        throw std::invalid_argument("The style [" + Engine::EnumName(adStyle) + "] is not support.");
    // Reports are built on this spelling.
    if (adStyle == ADStyle::Reward && action == "display_failed") action = "display_faile";
    // AddAd matches the endings "_ad_fill", "_ad_trigger" and "_ad_paid" of this result, so the
    // pattern and those actions must change together with it.
    return fmt::format("{}_ad_{}", ADStyleName::StyleName(adStyle), action);
}

// Code 3 with message "No fill" gives "3_No fill". The cut applies to the joined text, so the code
// and underscore use up part of the limit.
std::string AnalyticsEventHandler::ConcatErrorMessage(const IAdErrorClient& error, std::size_t units) {
    return std::string(Engine::Strings::CutUtf16(fmt::format("{}_{}", error.GetCode(), error.GetMessage()), units));
}

// At most one of the three cases applies. Neighbours 4 and 2 give (4 + 1.5) * 0.5 = 2.75, so 2750;
// 4 with none below gives 2000; 2 with none above gives 4250. With neither, or with a neighbour of
// exactly 0, the configured eCPM stands.
std::int64_t AnalyticsEventHandler::EstimateMicros(double higher, double lower, double configured) {
    double ecpm = configured;
    if (higher > 0 && lower > 0) ecpm = (higher + 0.75 * lower) * 0.5;
    if (higher > 0 && lower < 0) ecpm = 0.5 * higher;
    if (higher < 0 && lower > 0) ecpm = 2.125 * lower;
    // An eCPM is the price of a thousand impressions, so one impression in millionths of the
    // currency is the eCPM times 1000. A negative configured value ends as 0.
    return std::llrint(std::max(ecpm, 0.0) * 1000);
}

void AnalyticsEventHandler::OnLoadAdSingle(ADStyle adStyle) {
    // Sends nothing; the time shows up in the next trigger event of the same format.
    _lastActionTimes[adStyle].LastReqTime = GameTime::GetTimestamps();
}

void AnalyticsEventHandler::OnAdRequest(const RequestParameter& reqParam) {
    EventParameters parameters = {{"request_scene", reqParam.GetScene()}};
    if (reqParam.Style != ADStyle::Banner) {
        // Banners carry no cache information. No ad exists yet, so SendEvent gets a null one.
        parameters.emplace_back("cache", Aider::AdCacheHolder::GetInstance(reqParam.Style).GetCacheInfo());
    }
    SendEvent(GenerateEventName(reqParam.Style, "request"), &reqParam, nullptr, std::move(parameters));
}

void AnalyticsEventHandler::OnAdLoaded(const IMediationAd& ad, std::int64_t costTime) {
    const RequestParameter& request = *ad.ReqParam();
    if (request.Style == ADStyle::Banner) return;
    SendEvent(GenerateEventName(request.Style, "fill"), &request, &ad,
              {{"request_scene", request.GetScene()}, {"request_time", costTime}});
}

void AnalyticsEventHandler::OnAdLoadFailed(const RequestParameter& reqParam, std::int64_t costTime,
                                           const IAdErrorClient& errorClient) {
    if (reqParam.Style == ADStyle::Banner) return;
    SendEvent(GenerateEventName(reqParam.Style, "failed"), &reqParam, nullptr,
              {{"request_scene", reqParam.GetScene()},
               {"request_time", costTime},
               {"error_massage", ConcatErrorMessage(errorClient)}});
}

void AnalyticsEventHandler::OnFullScreenTrigger(const FullScreenTrigger& trigger) {
    EventParameters parameters = {{"cache", trigger.cacheInfo},
                                  {"requesting", trigger.requesting ? "true" : "false"},
                                  {"impression_scene", trigger.triggerScene}};
    // Added by hand, since SendEvent below gets a null request and would otherwise leave the key
    // out.
    if (trigger.ad) parameters.emplace_back("request_key", trigger.ad->ReqParam()->RequestKey);
    parameters.emplace_back("placement_id", trigger.placementId);
    if (trigger.ad) parameters.push_back(StorageTime(*trigger.ad));

    // The first trigger of a format creates an entry of zeros, and a zero time is left out of the
    // event.
    AdLastActionTime& last = _lastActionTimes[trigger.adStyle];
    if (last.LastReqTime > 0) parameters.emplace_back("last_req_time", last.LastReqTime);
    if (last.LastTriggerTime > 0) parameters.emplace_back("last_trigger_time", last.LastTriggerTime);
    if (last.LastImpTime > 0) parameters.emplace_back("last_imp_time", last.LastImpTime);
    // Overwritten only after it was read above, so the event tells the time of the previous
    // trigger, not of this one.
    last.LastTriggerTime = GameTime::GetTimestamps();

    // The key appears only while initialisation is incomplete and consent does not allow ad
    // requests; in other cases it is absent, not "FALSE".
    if (!OrbelleMediation::Instance().IsInitialComplete() && !UmpController::CanRequestAds()) {
        parameters.emplace_back("UMP_not_allowed", "TRUE");
    }
    if (trigger.extraLocalParams) AddIfAny(parameters, "current_lid", trigger.extraLocalParams->currentLid);
    SendEvent(GenerateEventName(trigger.adStyle, "trigger"), nullptr, trigger.ad.get(), std::move(parameters));
}

void AnalyticsEventHandler::OnAdShow(const IMediationAd& ad) {
    SendStep("show", ad, {StorageTime(ad)});
}

void AnalyticsEventHandler::OnAdDisplayFailed(const IMediationAd& ad, const IAdErrorClient& errorClient) {
    SendStep("display_failed", ad, {{"error_massage", ConcatErrorMessage(errorClient)}});
}

void AnalyticsEventHandler::OnAdImpression(const IMediationAd& ad) {
    const ADStyle style = ad.ReqParam()->Style;
    _lastActionTimes[style].LastImpTime = GameTime::GetTimestamps();
    // Read once, so that the "impression" and "bi_" events agree.
    const EventParameter time = StorageTime(ad);
    SendStep("impression", ad, {time});

    if (HasBiEvents(ad, Platform::Facebook)) {
        const auto [higher, lower] = NeighboursOf(ad);
        // The estimate goes to the OnAdPaidEvent of OrbelleMediation, under the ad's unit id and
        // in USD.
        AdValue estimate{EstimateMicros(higher.ecpm, lower.ecpm, ad.AdParam()->ECpm()), "USD"};
        OrbelleMediation::OnAdPaidEvent(ad.AdParam()->SdkUnitId(), style, Platform::Facebook, estimate, std::nullopt);
        // The analytics event for the same impression carries -1 as its revenue, not the estimate.
        OnAdPaid(ad, {-1, "USD"}, std::nullopt);
    }
    SendBiEvent("bi_ad_impression", ad, time);
}

void AnalyticsEventHandler::OnAdClick(const IMediationAd& ad) {
    const EventParameter time = ImpressionTime(ad);
    SendStep("click", ad, {time});
    SendBiEvent("bi_ad_click", ad, time);
}

void AnalyticsEventHandler::OnAdPaid(const IMediationAd& ad, const AdValue& adValue,
                                     const std::optional<ExtraParams>& extraParams) {
    EventParameters parameters = {{"revenue", adValue.Value},
                                  {"currency", adValue.CurrencyCode.empty() ? "unknown" : adValue.CurrencyCode}};
    // Extras are reported for Applovin only; an empty currency becomes "unknown" on every
    // platform.
    if (extraParams && ad.AdParam()->Platform() == Platform::Applovin) {
        parameters.emplace_back("network_id", std::to_string(extraParams->NetworkId));
        AddIfAny(parameters, "network_name", extraParams->NetworkName);
        AddIfAny(parameters, "network_placement", extraParams->NetworkPlacement);
    }
    SendStep("paid", ad, std::move(parameters));
}

void AnalyticsEventHandler::OnRewardOver(const IMediationAd& ad, bool hadGotReward) {
    // ReportContent calls this in place of OnAdClose for the Reward format, so one closing gives
    // either "over" or "closed", not both.
    SendStep("over", ad, {ImpressionTime(ad), {"rewarded", hadGotReward}});
}

void AnalyticsEventHandler::OnAdClose(const IMediationAd& ad) {
    SendStep("closed", ad, {ImpressionTime(ad)});
}

}  // namespace VeltraMediation::Core
