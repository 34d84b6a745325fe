/*
 * Starts the Facebook SDK, passes events to it and turns its deferred app link into a campaign.
 * OnInit leads to OnSdkAnswered, directly or through the SDK's callback, and the status set there
 * makes the base flush its queues; after that the stored campaign is replayed and the link
 * fetched. Events come from the base through Deliver, which shields the caller from what
 * LogAppEvent throws. A second, smaller service just starts the Java referrer helper.
 */
#include "Zelkor/Analysis/Service/FacebookService.h"

#include <fmt/format.h>

#include "Device/Java.h"
#include "Device/Services.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/Uri.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"

namespace Zelkor::Analysis::Service {
namespace {

using Core::ServiceStatus;
using Core::Log::LogLevel;
using Log::AnalysisLogger;

Device::Facebook& Sdk() {
    return Device::Get<Device::Facebook>();
}

// Nothing when the parameter is absent or of another kind.
template <class T>
std::optional<T> Find(const Device::Parameters& parameters, std::string_view key) {
    const auto found = std::ranges::find(parameters, key, &Device::Parameter::key);
    // get_if matches the exact type and converts nothing, so a number held as another type counts
    // as absent.
    const T* value = found == parameters.end() ? nullptr : std::get_if<T>(&found->value);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

FacebookService::FacebookService(const Setting::FacebookSetting& setting)
    : AnalysisServiceBase(&setting, AnalysisLogger::ForService("FACEBOOK", setting)) {}

void FacebookService::OnInit() {
    StartBackEnd([this] {
        // An SDK that is already up is used at once, without a second Init.
        if (Sdk().IsInitialized()) return OnSdkAnswered();
        Sdk().Init([this] { StartBackEnd([this] { OnSdkAnswered(); }); },
                   [](bool gameShown) { Engine::Time::SetScale(gameShown ? 1 : 0); });
    });
}

void FacebookService::OnSdkAnswered() {
    // Init's callback carries no result, so IsInitialized has to tell success from failure.
    if (!Sdk().IsInitialized()) return SetStatus(ServiceStatus::InitializeFailed);
    // Comes before the status, because success releases the held events.
    Sdk().ActivateApp();
    SetStatus(ServiceStatus::Initialized);
}

void FacebookService::OnInitSucceed() {
    // The base flushes first, so a campaign listener or link request that throws cannot hold back
    // the waiting records.
    AnalysisServiceBase::OnInitSucceed();
    Engine::LogExceptions([this] {
        ReplayCampaign(Platform());
        Sdk().FetchDeferredAppLink([this](const Device::Facebook::AppLink& link) { OnAppLink(link); });
    });
}

void FacebookService::OnAppLink(const Device::Facebook::AppLink& link) {
    Logger().Log("Fetch DeferredAppLink Data [Url]" + link.url, LogLevel::Info);
    Logger().Log("Fetch DeferredAppLink Data [TargetUrl]" + link.targetUrl, LogLevel::Info);

    const auto target = Engine::Uri::Parse(link.targetUrl);
    // A target that is present but cannot be parsed is ignored. An empty or foreign one reports an
    // empty campaign and stores nothing. Scheme "analysis" with host "authority" goes on, and the
    // query campaign=x then reports x.
    if (!target && !link.targetUrl.empty()) return;
    if (!target || target->scheme != "analysis" || target->host != "authority") return CampaignEvent(Platform(), "");

    const auto campaign = target->QueryValue("campaign");
    // A link without a campaign is reported as empty and leaves the stored one alone.
    StoreAndReportCampaign(Platform(), campaign.value_or(""));
    AnalysisExtension::SendEvent(
        *Module, "trafficsource",
        {{"campaign", campaign}, {"adset", target->QueryValue("adset")}, {"ad", target->QueryValue("ad")}});
}

void FacebookService::Deliver(const std::string& eventName, const Device::Parameters& parameters) {
    // An event that Facebook refuses must still reach the services after this one.
    Engine::LogExceptions([&] { LogAppEvent(eventName, parameters); });
}

void FacebookService::LogAppEvent(const std::string& eventName, const Device::Parameters& parameters) const {
    for (const Device::Parameter& parameter : parameters) {
        // Counting each key over the whole list finds a repeat before anything is sent. The
        // exception ends in Deliver, so only this event is lost.
        if (std::ranges::count(parameters, parameter.key, &Device::Parameter::key) > 1) {
            throw std::invalid_argument(
                fmt::format("The event {} repeats the parameter {}.", eventName, parameter.key));
        }
    }

    std::optional<float> valueToSum;
    // The later key wins: with value 1.5 and valueToSum 2.0, the sum is 2.0. Both also stay in the
    // parameters.
    for (const char* key : {"value", "valueToSum"}) {
        const auto value = Find<double>(parameters, key);
        if (!value) continue;
        valueToSum = static_cast<float>(*value);
        Logger().Log(
            fmt::format("The event[{}] contains a parameter named {}, valueToSum has been added", eventName, key),
            LogLevel::Info);
    }

    if (eventName == "fb_mobile_purchase") {
        // A purchase without a number is logged with the amount 0, while other events pass the
        // empty optional on.
        Sdk().LogPurchase(valueToSum.value_or(0), Find<std::string>(parameters, "currency"), parameters);
    } else {
        Sdk().LogAppEvent(eventName, valueToSum, parameters);
    }
}

FacebookMetaReferrerService::FacebookMetaReferrerService(const Setting::FacebookSetting& setting)
    : ServiceBase(&_alwaysEnabled, AnalysisLogger::ForService("FACEBOOK", setting)),
      _appId(setting.FacebookSettings.AppId) {}

void FacebookMetaReferrerService::OnInit() {
    // An empty id and "0" both count as not configured and end in failure before any Java call.
    if (_appId.empty() || _appId == "0") {
        Logger().Log("停止获取Facebook#MetaInstallReferrer#FacebookId is invalidate.", LogLevel::Info);
        return SetStatus(ServiceStatus::InitializeFailed);
    }
    StartBackEnd([this] {
        Device::Java::Class("com.game.util.firebase.referrer.MetaInstallReferrer")
            .CallStatic("getInstallReferrer", _appId);
        // Says that the helper was called, not that a referrer has arrived.
        SetStatus(ServiceStatus::Initialized);
    });
}

}  // namespace Zelkor::Analysis::Service
