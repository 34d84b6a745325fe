/*
 * Turns the parsed configuration into answers: formats, switches, preset prices and log text. The
 * members keep the raw JSON strings, so AdStyle, Value and GetAdxSwitch translate them on each
 * call, and text they don't recognise becomes a fallback value rather than an error. Each ToString
 * nests the one below it, from controller to medium to extras.
 */
#include "VeltraMediation/Core/Configuration/Response.h"

#include <cmath>

#include <fmt/ranges.h>

#include "Foundation/Archive/Record.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core {

using Engine::EnumName;
using Engine::Strings::ToText;

std::string MediumExtras::ToString() const {
    // Outside monitor mode the simulated ad's script has no bearing, so only the price is shown.
    if (!OrbelleMediation::IsMonitorAdOn()) return fmt::format("ecpm: {}", ToText(ecpm));
    return fmt::format(
        "ecpm: {}, biddingLoadTime: {}, biddingMonitorSuccess: {}, loadTime: {}, monitorSuccess: {}, "
        "returnECpm: {}, showSuccess: {}",
        ToText(ecpm), ToText(biddingLoadTime), ToText(biddingMonitorSuccess), ToText(loadTime), ToText(monitorSuccess),
        ToText(returnECpm), ToText(showSuccess));
}

PlatformMedium PlatformMedium::Clone2Adx() const {
    // Index is left out of the list, so it takes its default of 0.
    PlatformMedium clone{Platform::Adx, placement_app_id, placement_id, extra_data};
    // With the monitor on, the clone would otherwise inherit the original's scripted success.
    if (OrbelleMediation::IsMonitorAdOn()) clone.extra_data.monitorSuccess = false;
    return clone;
}

int PlatformMedium::CompareTo(const PlatformMedium& other) const {
    // With 5 here and 3 in the other the result is 0 - 1 = -1, so this one sorts first. Equal
    // prices give 0.
    return (other.extra_data.ecpm > extra_data.ecpm) - (other.extra_data.ecpm < extra_data.ecpm);
}

std::string PlatformMedium::ToString() const {
    return fmt::format("platform_id: {}, placement_app_id: {}, placement_id: {}, extra_data: {}", EnumName(platform_id),
                       placement_app_id, placement_id, extra_data.ToString());
}

ADStyle MediationController::AdStyle() const {
    if (ad_style == "2") return ADStyle::Banner;
    if (ad_style == "1") return ADStyle::Interstitial;
    if (ad_style == "3") return ADStyle::Reward;
    return ADStyle::UnKnown;
}

std::string MediationController::ToString() const {
    std::vector<std::string> mediums;
    for (const PlatformMedium& medium : ad) mediums.push_back(medium.ToString());
    return fmt::format("timeout: {}, PlacementId: {}, Mediums: [{}], Concurrent: {}, ConfId: {}, AdStyle: {}", timeout,
                       app_placement_id, fmt::join(mediums, "; "), EnumName(concurrent), conf_id, EnumName(AdStyle()));
}

double CsIdValue::Value() const {
    const auto price = Engine::Strings::Parse<double>(value);
    // "1.5" gives 1.5, while "abc", an empty text or an infinity gives -1.
    return price && std::isfinite(*price) ? *price : -1;
}

AdxSwitch AdsGlobalConfig::GetAdxSwitch() const {
    if (adx_switch == "on") return AdxSwitch::ON;
    return adx_switch == "off" ? AdxSwitch::OFF : AdxSwitch::NONE;
}

void AdsGlobalConfig::SetAdxSwitch(AdxSwitch value) {
    // "NONE" is neither "on" nor "off", so GetAdxSwitch reads it back as NONE.
    adx_switch = value == AdxSwitch::ON ? "on" : value == AdxSwitch::OFF ? "off" : "NONE";
}

double AdsGlobalConfig::PresetValue(std::string_view unitId) const {
    const auto found = std::ranges::find(cs_id_value, unitId, &CsIdValue::id);
    // A unit without an entry gives 0, which differs from the -1 of an entry whose price is
    // unreadable.
    return found == cs_id_value.end() ? 0 : found->Value();
}

std::string AdsGlobalConfig::ToString() const {
    return Engine::ToJsonText(Foundation::Archive::ToJson(*this));
}

std::optional<Response> Response::Parse(std::string_view text) {
    return Foundation::Archive::FromJson<std::optional<Response>>(Foundation::Archive::ParseJson(text));
}

}  // namespace VeltraMediation::Core
