// The SDK's built-in settings: the app's id and the networks to start. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

struct MetaKey {
    std::string android;
    std::string iOS;
    std::string extraArguments;

    void Fields(auto& field) {
        field("android", android);
        field("iOS", iOS);
        field("extraArguments", extraArguments);
    }
};

struct PlatformInfo {
    // The app id of the network's first configured unit, or else the key of these settings.
    std::string GetAppKey() const;
    bool IsRuntimeValid() const { return !androidVersionName.empty(); }

    Platform platformId = Platform::CoreFramework;
    std::string androidVersionName;
    std::string iosVersionName;
    MetaKey metaKeys;

    void Fields(auto& field) {
        field("platformId", platformId);
        field("androidVersionName", androidVersionName);
        field("iosVersionName", iosVersionName);
        field("metaKeys", metaKeys);
    }
};

struct PlatformSettings {
    // Missing keys keep their defaults and unknown ones are ignored. Throws for a malformed text.
    static PlatformSettings FromJson(std::string_view text);
    // Reads the built-in text now. When that is missing or empty it throws, or gives the defaults.
    static PlatformSettings RetrieveSync(bool throwExceptionOnNullOrEmpty);

    // The networks to start, in the file's order.
    std::vector<PlatformInfo> SupportedRuntimePlatforms() const;
    // An empty record when the network is not listed.
    PlatformInfo SearchPlatform(Platform platform) const;

    std::string appId;
    std::string appStoreUrl;
    std::vector<PlatformInfo> platforms;

    void Fields(auto& field) {
        field("appId", appId);
        field("appStoreUrl", appStoreUrl);
        field("platforms", platforms);
    }
};

}  // namespace VeltraMediation::Core
