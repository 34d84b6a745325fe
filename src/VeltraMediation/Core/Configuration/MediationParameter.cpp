/*
 * Builds the query string of the configuration request from the app id and language it was given,
 * together with facts about the application, the device, the screen and the SDK. GetRemoteUrl
 * appends the result after the question mark.
 */
#include "VeltraMediation/Core/Configuration/MediationParameter.h"

#include <fmt/format.h>

#include "Device/System.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Core {

std::string MediationParameter::ToGetParameters() const {
    const Engine::ApplicationInfo& application = Engine::Application::Info();
    const DeviceMirror& device = AppInfo();
    const std::string& region = Device::Info().region;

    std::string query;
    // Formats each value as text and percent-encodes it, while keys go in as written. The
    // separator is left out only for the first pair: an app id of a7 gives app_id=a7, and the next
    // call makes it app_id=a7&with_ecpm=1.
    const auto add = [&](std::string_view key, const auto& value) {
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", key,
                             Engine::Strings::PercentEncode(fmt::format("{}", value)));
    };
    add("app_id", appId);
    add("with_ecpm", 1);
    add("ad_app_pkg", application.identifier);
    add("ad_app_code", device.AppVersionCode);
    add("sdk_version_name", OrbelleMediation::VersionName);
    add("sdk_version_code", OrbelleMediation::VersionCode);
    add("first_open_time", device.AppFirstInstallTime);
    add("ad_app_uid", device.DeviceId);
    add("ad_app_brand", device.DeviceBrand);
    add("ad_app_model", device.DeviceModel);
    add("ad_app_os", device.DeviceVersionName);
    add("ad_app_os_i", device.DeviceVersionCode);
    add("phone_width", Engine::Screen::Get().width);
    add("phone_height", Engine::Screen::Get().height);
    add("ad_app_ver", application.version);
    add("ad_app_cc", region);
    // Language and region are joined, so en and US are sent as en_US.
    add("ad_app_lang", appLanguage + "_" + region);
    add("ad_app_net_status", NetworkUtils::GetNetworkStatus());
    add("lib_ad_id", device.ADId);
    add("test_mode", OrbelleMediation::Instance().TestModeOrNot() ? 1 : 0);
    return query;
}

}  // namespace VeltraMediation::Core
