// The texts that the SDK and its plug-in leave for each other, typed. They work before the plug-in has started.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {

namespace PluginManagerHelper {

void Initialize(bool testMode, bool debugMode, InitializedCallback callback);

bool AdaptiveBanner();
void SetAdaptiveBanner(bool adaptive);
// 0 when the plug-in does not say.
int GetAdaptiveBannerHeightInPx();

struct VerticalMargins {
    bool operator==(const VerticalMargins&) const = default;

    int top = 0;
    int bottom = 0;
};
std::string BuildKey4BannerMargins(const ADSize& size);
void SetVerticalMargins(const ADSize& size, int top, int bottom);
VerticalMargins GetVerticalMargins(const ADSize& size);

// JSON, which DeviceMirror reads.
std::optional<std::string> GetDeviceInfo();
// When the app last came to the foreground, in whole seconds since 1970. Throws when the plug-in does not say.
std::int64_t GetAppResumedTime();

// The Applovin units by format: {"0":["b1"],"1":["i1","i2"],"2":[]}.
std::string GetApplovinPlatformInfo(std::span<const MediationController> controllers);
void SetApplovinPlacementIds(std::span<const MediationController> controllers);

void SetIOSAttAllowedStatus(bool allowed);

}  // namespace PluginManagerHelper

// The device and the app, as the plug-in describes them. What it leaves out or garbles is empty or 0.
struct DeviceMirror {
    static DeviceMirror FromJson(std::string_view deviceInfo);

    std::string DeviceBrand;
    std::string DeviceModel;
    std::string DeviceVersionName;
    int DeviceVersionCode = 0;
    std::string DeviceId;
    std::string ADId;
    int AppVersionCode = 0;
    std::int64_t AppFirstInstallTime = 0;
    std::int64_t AppLastUpdateTime = 0;
};

// Read once. After a first call on the main thread, any thread may use it.
const DeviceMirror& AppInfo();

}  // namespace VeltraMediation::Core
