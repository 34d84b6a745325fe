/*
 * Keeps small settings as texts filed under a group and a key, and converts them to and from typed
 * values on each call through the Android bridge. Setters and getters meet only through those
 * names and text formats, so both sides of a pair must change together. Absent values mostly fall
 * back to a default, but the resume time throws. Only the device record is cached, by AppInfo.
 */
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

#include <fmt/format.h>

#include "Engine/Core/Json.h"
#include "VeltraMediation/Core/Configuration/Response.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Plugins/Android/AndroidAdBridge.h"
#include "VeltraMediation/Plugins/Core/LooseJson.h"

namespace VeltraMediation::Core {
namespace PluginManagerHelper {
namespace {

using namespace Engine::Strings;
using AndroidAdBridge::Plugin_GetExtraParameter;
using AndroidAdBridge::Plugin_SetExtraParameter;

constexpr auto GroupId4Configuration = "configuration";
constexpr auto GroupId4BannerMargins = "banner_margins";
constexpr auto GroupIdDeviceInfo = "group_id_device_info";
constexpr auto KeyAppResumedTime = "app_resumed_time";
constexpr auto KeyAdaptiveBanner = "adaptive_banner";
constexpr auto KeyAdaptiveBannerHeightInPx = "adaptive_banner_height_in_px";
constexpr auto KeyDeviceInfo = "key_device_info";
constexpr auto KeyApplovinPlacementIds = "key_applovin_placement_ids";
constexpr auto KeyIOSAttAllowed = "key_ios_att_allowed";

// A missing entry reads as an empty text, which is neither "true" nor a number, so callers fall
// through to their own default.
std::string Configuration(const char* key) {
    return Plugin_GetExtraParameter(GroupId4Configuration, key).value_or("");
}

}  // namespace

void Initialize(bool testMode, bool debugMode, InitializedCallback callback) {
    AndroidAdBridge::Plugin_Initialize(testMode, debugMode, std::move(callback));
}

bool AdaptiveBanner() {
    // Case and surrounding spaces do not matter: " True " is true, while "1" or a missing entry is
    // false.
    return ToLower(Trim(Configuration(KeyAdaptiveBanner))) == "true";
}

void SetAdaptiveBanner(bool adaptive) {
    Plugin_SetExtraParameter(GroupId4Configuration, KeyAdaptiveBanner, ToText(adaptive));
}

int GetAdaptiveBannerHeightInPx() {
    return Parse<int>(Configuration(KeyAdaptiveBannerHeightInPx)).value_or(0);
}

std::string BuildKey4BannerMargins(const ADSize& size) {
    // A size of 320 by 50 gives "320_50". Margins are found again only for exactly the same size.
    return fmt::format("{}_{}", size.Width, size.Height);
}

void SetVerticalMargins(const ADSize& size, int top, int bottom) {
    // Four fields, of which the first and third are always 0: top 10 and bottom 20 give
    // "0,10,0,20".
    Plugin_SetExtraParameter(GroupId4BannerMargins, BuildKey4BannerMargins(size),
                             fmt::format("0,{},0,{}", top, bottom));
}

VerticalMargins GetVerticalMargins(const ADSize& size) {
    const auto text = Plugin_GetExtraParameter(GroupId4BannerMargins, BuildKey4BannerMargins(size));
    // No entry means no margins. An entry that exists must have the four fields written above,
    // since a missing or non-numeric one throws here.
    if (!text) return {};
    const auto items = Split(*text, ',');
    return {Parse<int>(items.at(1)).value(), Parse<int>(items.at(3)).value()};
}

std::optional<std::string> GetDeviceInfo() {
    return Plugin_GetExtraParameter(GroupIdDeviceInfo, KeyDeviceInfo);
}

std::int64_t GetAppResumedTime() {
    // Whole division drops the fraction: 1700000000999 milliseconds give 1700000000 seconds.
    if (const auto milliseconds = Parse<std::int64_t>(Configuration(KeyAppResumedTime))) return *milliseconds / 1000;
    throw std::runtime_error("The mediation plug-in does not say when the app was resumed.");
}

std::string GetApplovinPlatformInfo(std::span<const MediationController> controllers) {
    Engine::Json byFormat;
    for (const ADStyle style : {ADStyle::Banner, ADStyle::Interstitial, ADStyle::Reward}) {
        // The array is stored before any unit is looked for, so a format without units still
        // appears as [] under its enum number.
        Engine::Json& ids = byFormat[std::to_string(static_cast<int>(style))] = Engine::Json::array();
        for (const MediationController& controller : controllers) {
            // Several controllers of one format add to the same array, in the order given and with
            // repeats kept.
            if (controller.AdStyle() != style) continue;
            for (const PlatformMedium& unit : controller.ad) {
                if (unit.platform_id == Platform::Applovin) ids.push_back(unit.placement_id);
            }
        }
    }
    std::string text = Engine::ToJsonText(byFormat);
    L::I("初始化Applovin平台信息: " + text);
    return text;
}

void SetApplovinPlacementIds(std::span<const MediationController> controllers) {
    Plugin_SetExtraParameter(GroupId4Configuration, KeyApplovinPlacementIds, GetApplovinPlatformInfo(controllers));
}

void SetIOSAttAllowedStatus(bool allowed) {
    Plugin_SetExtraParameter(GroupId4Configuration, KeyIOSAttAllowed, ToText(allowed));
}

}  // namespace PluginManagerHelper

DeviceMirror DeviceMirror::FromJson(std::string_view deviceInfo) {
    // A text that is not an object has no keys, so every field ends up blank or 0. A version code
    // of 34 or "34" gives 34, but "34.5" is not a whole int and gives 0.
    const LooseJson json(deviceInfo);
    return {
        .DeviceBrand = json.Text("device_brand").value_or(""),
        .DeviceModel = json.Text("device_model").value_or(""),
        .DeviceVersionName = json.Text("device_vname").value_or(""),
        .DeviceVersionCode = json.Number<int>("device_vcode").value_or(0),
        .DeviceId = json.Text("device_id").value_or(""),
        .ADId = json.Text("ad_id").value_or(""),
        .AppVersionCode = json.Number<int>("app_vcode").value_or(0),
        .AppFirstInstallTime = json.Number<std::int64_t>("app_first_install_time").value_or(0),
        .AppLastUpdateTime = json.Number<std::int64_t>("app_last_update_time").value_or(0),
    };
}

const DeviceMirror& AppInfo() {
    // Allocated and never freed, so it stays usable while other statics are destroyed at exit. The
    // first answer is final: if the plug-in has no device info at that call, the blank record
    // stays for the life of the process.
    static const auto& info =
        *new DeviceMirror(DeviceMirror::FromJson(PluginManagerHelper::GetDeviceInfo().value_or("")));
    return info;
}

}  // namespace VeltraMediation::Core
