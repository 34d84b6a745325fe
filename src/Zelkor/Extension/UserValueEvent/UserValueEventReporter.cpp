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

// Nothing for a value that is empty or malformed.
template <class T>
std::optional<T> ReadRemote(const std::string& key) {
    const std::string text = Core::Zel::Require<IRemoteConfig>().GetValue(key, RemoteSource::Firebase).StringValue;
    Logger::Debug("UacTest:Json" + text);
    try {
        return ParseRemote<T>(text);
    } catch (const std::exception& error) {
        Logger::Error(error.what());
        return std::nullopt;
    }
}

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
        _adCollector->UpdateConditions(ReadRemote<Conditions>(_setting->RemoteConfigKey).value_or(Conditions()));
    }
    // These are not stored, so after a failed fetch the value of an earlier one has to serve.
    if (const auto thresholds = ReadRemote<ECpmCondition>(_setting->ECpmRemoteConfigKey)) {
        _eCpmCollector.Bind(*thresholds);
    }
    _adCollector->BindRecord();

    RegisterMediationAdRevenue();
    if (const auto analysis = Core::Zel::Resolve<Analysis::IAnalysis>()) {
        analysis->OnSendEvent += [this](Analysis::IAnalysis&, const Analysis::EventInfo& event) {
            _adCollector->CheckActive(event.EventName);
        };
    }
    MinuteTicker::Instance().EveryMinuteEvent += {&*_adCollector, &Collector::CheckReportTime};
}

void UserValueEventReporter::RegisterMediationAdRevenue() {
    auto& mediation = Mediation::OrbelleMediation::Instance();
    mediation.UacEvent += {this, &UserValueEventReporter::OnUacEvent};
    mediation.OnAdRevenuePaidEvent += {this, &UserValueEventReporter::ForwardAdRevenue};
    Logger::Info("Register Mediation Ad Revenue");
}

void UserValueEventReporter::OnUacEvent(ADStyle style, int networkId, const Mediation::AdValue& value) {
    // A division would round differently, and move revenues across the thresholds that are in use.
    const double revenue = static_cast<double>(value.Value) * 1e-6;
    Logger::Debug(fmt::format("Revenue : Mediation :{0} : {1}", Engine::EnumName(style), ToText(revenue)));
    HandleAdRevenuePaid(revenue, GetAdFormat(style), networkId);
}

void UserValueEventReporter::HandleAdRevenuePaid(double revenue, AdFormat format, int networkId) {
    Logger::Debug("UacTest:HandleAdRevenuePaid,curPlatform：" + ToText(networkId));
    if (revenue < 0) return Logger::Warn("RevenueWarn : " + ToText(revenue));
    _adCollector->Collect(revenue, networkId);
    if (_eCpmCollector.IsAvailable()) _eCpmCollector.Collect(revenue, format);
}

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
