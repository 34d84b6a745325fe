// The controller configuration: which units serve each placement, by which strategy and at which expected prices.
// Plain values, whose members are named as the JSON keys are. docs/mediation.md shows a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

enum class ConcurrentMode : int {
    BiddingNonBidding = 1024,
    CsMax = 1025,
    CsV10 = 1026,
    CsV11 = 1028,
    CsMaxV5 = 1030,
    CsMaxV6 = 1031,
    CsMaxV7 = 1032,
    Parallel = 1033,
};
ENUM_NAMES(ConcurrentMode, BiddingNonBidding, CsMax, CsV10, CsV11, CsMaxV5, CsMaxV6, CsMaxV7, Parallel)

constexpr bool IsCsV10Plus(ConcurrentMode mode) {
    return mode == ConcurrentMode::CsV10 || mode == ConcurrentMode::CsV11;
}

enum class AdxSwitch { ON, OFF, NONE };

struct MediumExtras {
    float ecpm = 0;
    // The script of the unit's simulated ad in monitor mode.
    float biddingLoadTime = 0;
    bool biddingMonitorSuccess = false;
    float loadTime = 0;
    bool monitorSuccess = false;
    float returnECpm = 0;
    bool showSuccess = false;

    std::string ToString() const;
    bool operator==(const MediumExtras&) const = default;

    void Fields(auto& field) {
        field("ecpm", ecpm);
        field("biddingLoadTime", biddingLoadTime);
        field("biddingMonitorSuccess", biddingMonitorSuccess);
        field("loadTime", loadTime);
        field("monitorSuccess", monitorSuccess);
        field("returnECpm", returnECpm);
        field("showSuccess", showSuccess);
    }
};

// One unit of one network.
struct PlatformMedium {
    Platform platform_id{};
    std::string placement_app_id;
    std::string placement_id;
    MediumExtras extra_data;
    // The place in the controller's list, set when the configuration is installed. Never stored.
    int Index = 0;

    // The same unit on Adx, with Index 0.
    PlatformMedium Clone2Adx() const;
    // Negative when this unit sorts first, which the higher eCPM does.
    int CompareTo(const PlatformMedium& other) const;
    std::string ToString() const;
    bool operator==(const PlatformMedium&) const = default;

    void Fields(auto& field) {
        field("platform_id", platform_id);
        field("placement_app_id", placement_app_id);
        field("placement_id", placement_id);
        field("extra_data", extra_data);
    }
};

// One placement.
struct MediationController {
    std::string app_placement_id;
    ConcurrentMode concurrent{};
    int timeout = 0;  // Only ever logged.
    std::vector<PlatformMedium> ad;
    std::string conf_id;
    std::string ad_style;  // "2" banner, "1" interstitial, "3" rewarded: not the numbers of ADStyle.

    ADStyle AdStyle() const;
    std::string ToString() const;
    bool operator==(const MediationController&) const = default;

    void Fields(auto& field) {
        field("app_placement_id", app_placement_id);
        field("concurrent", concurrent);
        field("timeout", timeout);
        field("ad", ad);
        field("conf_id", conf_id);
        field("ad_style", ad_style);
    }
};

// The preset price of a unit of an AppLovin cascade.
struct CsIdValue {
    std::string id;
    std::string value;

    // Read with "." in every locale; -1 when it is no number.
    double Value() const;

    void Fields(auto& field) {
        field("id", id);
        field("value", value);
    }
};

// The Amazon unit that bids ahead of an AppLovin unit.
struct ApsUnitIdForApplovin {
    std::string unit_id;
    std::string aps_unit_id;

    void Fields(auto& field) {
        field("unit_id", unit_id);
        field("aps_unit_id", aps_unit_id);
    }
};

struct AdsGlobalConfig {
    std::vector<CsIdValue> cs_id_value;
    std::vector<ApsUnitIdForApplovin> applovin_2_aps_mapping;
    std::string adx_switch;

    // Only exactly "on" and "off" count.
    AdxSwitch GetAdxSwitch() const;
    void SetAdxSwitch(AdxSwitch value);
    // Of the first entry with this id; 0 without one.
    double PresetValue(std::string_view unitId) const;
    std::string ToString() const;

    void Fields(auto& field) {
        field("cs_id_value", cs_id_value);
        field("applovin_2_aps_mapping", applovin_2_aps_mapping);
        field("adx_switch", adx_switch);
    }
};

struct ResponseData {
    std::string app_id;
    std::vector<MediationController> controller;
    AdsGlobalConfig config_global;
    std::string ip_country;

    void Fields(auto& field) {
        field("app_id", app_id);
        field("controller", controller);
        field("config_global", config_global);
        field("ip_country", ip_country);
    }
};

struct Response {
    std::string status;
    int errorNumber = 0;
    std::optional<ResponseData> data;

    // Nothing for a blank text or "null". Throws Foundation::Archive::FormatError for a malformed one.
    static std::optional<Response> Parse(std::string_view text);

    void Fields(auto& field) {
        field("status", status);
        field("errno", errorNumber);
        field("data", data);
    }
};

}  // namespace VeltraMediation::Core
