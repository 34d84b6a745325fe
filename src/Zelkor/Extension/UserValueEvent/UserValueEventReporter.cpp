/*
 * Feeds ad revenue to the two collectors and paid impressions to attribution. Start waits for the
 * fetch, updates and binds the conditions, and only then registers the handlers, because they use
 * `_adCollector`, which does not exist before. From then on a UacEvent reaches both collectors, a
 * sent analytics event goes to the activation check, and the minute tick looks for reports that
 * are due.
 */
#include "Zelkor/Extension/UserValueEvent/UserValueEventReporter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "VeltraMediation/Core/OrbelleMediation.h"
#include "Zelkor/Extension/RemoteJson.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Zelkor::Extension::UserValueEvent {
namespace {

namespace Mediation = VeltraMediation::Core;
using Engine::Strings::ToText;
using Mediation::ADStyle;
using RemoteConfig::IRemoteConfig;
using RemoteConfig::RemoteSource;
using Logger = UserValueEventLogger;

std::string RemoteText(const std::string& key) {
    return Core::Zel::Require<IRemoteConfig>().GetValue(key, RemoteSource::Firebase).StringValue;
}

// Any style without a threshold list throws. OnUacEvent calls this before HandleAdRevenuePaid is
// entered, so such an impression reaches neither collector.
AdFormat GetAdFormat(ADStyle adStyle) {
    switch (adStyle) {
        case ADStyle::Banner:
            return AdFormat::Banner;
        case ADStyle::Interstitial:
            return AdFormat::Interstitial;
        case ADStyle::Reward:
            return AdFormat::Reward;
        default:
            throw std::out_of_range("adStyle");
    }
}

}  // namespace

Engine::Task<> UserValueEventReporter::Start() {
    const auto fetch = co_await Core::Zel::Require<IRemoteConfig>().GetFetchResultAsync(RemoteSource::Firebase);

    _adCollector.emplace(_setting->UserValueRecordStoragePath, _setting->UserValueConditionsStoragePath);
    if (fetch == RemoteConfig::FetchResult::Success) {
        using Conditions = std::vector<UserValueCondition>;
        const std::string text = RemoteText(_setting->RemoteConfigKey);
        // After a successful fetch, an empty or malformed text replaces the stored conditions with
        // an empty list. Only a failed fetch keeps those of an earlier run.
        _adCollector->UpdateConditions(ParseRemoteOrLog<Conditions>(text, Logger::Instance()).value_or(Conditions()));
        Logger::Debug("UacTest:Json" + text);
    }
    // These are not stored, so after a failed fetch the value of an earlier one has to serve.
    const std::string thresholdsText = RemoteText(_setting->ECpmRemoteConfigKey);
    Logger::Debug("UacTest:Json" + thresholdsText);
    // Without a usable text the collector stays unbound, and HandleAdRevenuePaid passes it over
    // for the whole run.
    if (const auto thresholds = ParseRemoteOrLog<ECpmCondition>(thresholdsText, Logger::Instance())) {
        _eCpmCollector.Bind(*thresholds);
    }
    // After UpdateConditions, as it binds whatever is stored by then, and before the handlers
    // below, whose calls need a bound record.
    _adCollector->BindRecord();

    RegisterMediationAdRevenue();
    if (const auto analysis = Core::Zel::Resolve<Analysis::IAnalysis>()) {
        analysis->OnSendEvent += [this](Analysis::IAnalysis&, const Analysis::EventInfo& event) {
            _adCollector->CheckActive(event.EventName);
        };
    }
    // The tick keeps the address of the collector inside the optional, so `_adCollector` must not
    // be reset or emplaced again once this is connected.
    MinuteTicker::Instance().EveryMinuteEvent += {&*_adCollector, &Collector::CheckReportTime};
}

void UserValueEventReporter::RegisterMediationAdRevenue() {
    auto& mediation = Mediation::OrbelleMediation::Instance();
    mediation.UacEvent += {this, &UserValueEventReporter::OnUacEvent};
    mediation.OnAdRevenuePaidEvent += {this, &UserValueEventReporter::ForwardAdRevenue};
    Logger::Info("Register Mediation Ad Revenue");
}

// The amount arrives in millionths: 12000 becomes a revenue of 0.012. Its currency is not looked
// at.
void UserValueEventReporter::OnUacEvent(ADStyle style, int networkId, const Mediation::AdValue& value) {
    // A division would round differently, and move revenues across the thresholds that are in use.
    const double revenue = static_cast<double>(value.Value) * 1e-6;
    Logger::Debug(fmt::format("Revenue : Mediation :{0} : {1}", Engine::EnumName(style), ToText(revenue)));
    HandleAdRevenuePaid(revenue, GetAdFormat(style), networkId);
}

void UserValueEventReporter::HandleAdRevenuePaid(double revenue, AdFormat format, int networkId) {
    Logger::Debug("UacTest:HandleAdRevenuePaid,curPlatform：" + ToText(networkId));
    // Zero passes; a negative revenue is logged and reaches neither collector.
    if (revenue < 0) return Logger::Warn("RevenueWarn : " + ToText(revenue));
    _adCollector->Collect(revenue, networkId);
    if (_eCpmCollector.IsAvailable()) _eCpmCollector.Collect(revenue, format);
}

// Comes from a mediation event of its own, so the check for negative revenue does not apply here.
// The amount is converted in single precision, unlike the one compared with the thresholds.
void UserValueEventReporter::ForwardAdRevenue(const Mediation::AdRevenuePaidInfo& paid) const {
    if (!_attribution) return;
    _attribution->TrackAdRevenue({
        .source = "applovin_max_sdk",  // Whichever network served it.
        .revenue = {static_cast<float>(paid.AdValue.Value) * 1e-6f, paid.AdValue.CurrencyCode},
        .network = paid.NetworkName,
        .unit = paid.UnitId,
        .placement = paid.PlacementName,
    });
}

}  // namespace Zelkor::Extension::UserValueEvent
