/*
 * The SDK's front: it passes settings and queries on to the helpers that own them, and turns ad
 * revenue into events. OnAdPaidEvent announces what an ad has earned, first through UacEvent and
 * then through OnAdRevenuePaidEvent, while InvokeWinnerAdLoaded announces what a session's winner
 * is expected to earn. OnAdLoaded stores each ad it is given as a fill record, the kind of record
 * from which BaseLogic takes its floor price.
 */
#include "VeltraMediation/Core/OrbelleMediation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "VeltraMediation/Core/Database/DataLayer.h"
#include "VeltraMediation/Core/Debugger/AdMonitorHelper.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Extension/Ump/UmpController.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Core {
namespace {

// Test units pay next to nothing, which the revenue's receivers would ignore.
constexpr std::int64_t LeastTestValue = 100'000;

// Applovin names the network that served for it, or -1.
int NetworkIdOf(Platform platform, int reported) {
    // Applovin with 12 reported gives 12, and with -1 its own platform number. For other platforms
    // the reported number is ignored.
    return platform == Platform::Applovin && reported != -1 ? reported : static_cast<int>(platform);
}

}  // namespace

OrbelleMediation& OrbelleMediation::Instance() {
    // Never destroyed, so calls that come while the process exits still find it.
    static auto& instance = *new OrbelleMediation;
    return instance;
}

bool OrbelleMediation::AdaptiveBanner() {
    return PluginManagerHelper::AdaptiveBanner();
}

void OrbelleMediation::SetAdaptiveBanner(bool adaptive) {
    PluginManagerHelper::SetAdaptiveBanner(adaptive);
}

int OrbelleMediation::GetAdaptiveBannerHeightInPx() {
    return PluginManagerHelper::GetAdaptiveBannerHeightInPx();
}

bool OrbelleMediation::IsMonitorAdOn() {
    return AdMonitorHelper::IsMonitorAdOn();
}

bool OrbelleMediation::UsePrefabAd() {
    return AdMonitorHelper::UsePrefabAd();
}

bool OrbelleMediation::IsShowLog() {
    return L::ShowLog();
}

bool OrbelleMediation::UmpPrivacyOptionsRequired() {
    return UmpController::PrivacyOptionsRequired();
}

void OrbelleMediation::ShowUmpPrivacyOptionsForm() {
    UmpController::ShowPrivacyOptionsForm([](const std::optional<Device::FormError>& error) {
        // No error means that the form went through, and both fields are then logged empty.
        L::D(fmt::format("Ump ShowPrivacyOptionsForm 结果：errorCode={} errorMsg={}",
                         error ? std::to_string(error->ErrorCode) : "", error ? error->Message : ""));
    });
}

void OrbelleMediation::OnAdPaidEvent(const std::string& unitId, ADStyle style, Platform platform, AdValue& adValue,
                                     const std::optional<ExtraParams>& extraParams) {
    const ExtraParams extras = extraParams.value_or(ExtraParams{});
    const int networkId = NetworkIdOf(platform, extras.NetworkId);
    if (Instance().TestModeOrNot()) {
        // Changes the caller's own adValue, so both events and the caller see the raised amount. A
        // value of 1,200 becomes 100,000, while 250,000 stays; the old one is kept for the log
        // only.
        const std::int64_t originValue = std::exchange(adValue.Value, std::max(adValue.Value, LeastTestValue));
        std::string line = fmt::format("Uac broadcast => style:{},platform:{},value:{},originValue:{}",
                                       Engine::EnumName(style), Engine::EnumName(platform), adValue.Value, originValue);
        // Without extraParams the extras are mere defaults, which would say nothing about the
        // network that served.
        if (platform == Platform::Applovin && extraParams) {
            line += fmt::format(",networkId:{},networkName:{},networkPlacement:{}", networkId,
                                extras.NetworkName.value_or(""), extras.NetworkPlacement.value_or(""));
        }
        L::I(line);
    }
    Instance().UacEvent(style, networkId, adValue);
    Instance().OnAdRevenuePaidEvent({
        .AdStyle = style,
        .PlatformId = platform,
        .UnitId = unitId,
        .AdValue = adValue,
        .PlacementName = extras.PlacementName,
        .NetworkId = networkId,
        .NetworkName = extras.NetworkName,
        .NetworkPlacement = extras.NetworkPlacement,
    });
}

void OrbelleMediation::InvokeWinnerAdLoaded(const IMediationAd& ad) {
    const Platform platform = ad.AdParam()->Platform();
    // A Facebook winner raises no event, so listeners must not count on one for each session.
    if (platform == Platform::Facebook) return;
    const std::string reported = ad.ExtraData.NetworkId.value_or("");
    // From dollars per thousand impressions to millionths of a dollar for one.
    const std::int64_t micros = std::llrint(ad.GetValue() * 1000);
    // A value of 2.5 is sent as 2,500 micros. The network comes as text: when it is absent or
    // empty, -1 makes NetworkIdOf fall back on the platform's number, whereas text that is not a
    // number becomes 0, which is passed on as it is for Applovin.
    Instance().OnWinnerAdLoadedEvent({{
        .AdStyle = ad.ReqParam()->Style,
        .PlatformId = platform,
        .UnitId = ad.AdParam()->SdkUnitId(),
        .AdValue = {micros, "USD"},
        .PlacementName = ad.ReqParam()->GetScene(),
        .NetworkId = NetworkIdOf(platform, reported.empty() ? -1 : Engine::Strings::Parse<int>(reported).value_or(0)),
        .NetworkName = ad.ExtraData.NetworkName,
        .NetworkPlacement = ad.ExtraData.NetworkPlacement,
    }});
}

// The value is stored as the ad gives it, not in micros, so a floor taken from these records can
// be compared directly with bids and eCPMs.
void AdLifecycle::In::OnAdLoaded(const IMediationAd& ad) {
    DataLayer::SaveAdFillRecord({
        .Key = ad.ReqParam()->RequestKey,
        .AdStyle = ad.ReqParam()->Style,
        .PlacementId = ad.ReqParam()->PlacementId,
        .Platform = ad.AdParam()->Platform(),
        .UnitId = ad.AdParam()->SdkUnitId(),
        .Value = ad.GetValue(),
        .Timestamp = GameTime::GetTimestamps(),
    });
}

}  // namespace VeltraMediation::Core
