/*
 * Turns the mediation config asset into typed settings and answers lookups over the platforms it
 * lists. RetrieveSync hands the asset's text to FromJson, and the two queries then work on the
 * parsed list and return copies, so a caller's changes never reach the settings.
 */
#include "VeltraMediation/Platforms/PlatformSettings.h"

#include "Engine/Assets/Assets.h"
#include "Foundation/Archive/Record.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core {

std::string PlatformInfo::GetAppKey() const {
    const auto configured = OrbelleMediation::Instance().ApiImpl().FindAppKeyForPlatform(platformId);
    // A configured key that is empty counts as none, and the android key of the file stands in.
    return configured && !configured->empty() ? *configured : metaKeys.android;
}

PlatformSettings PlatformSettings::FromJson(std::string_view text) {
    return Foundation::Archive::FromJson<PlatformSettings>(Foundation::Archive::ParseJson(text));
}

PlatformSettings PlatformSettings::RetrieveSync(bool throwExceptionOnNullOrEmpty) {
    const std::string name = BaseMediation::ConfigFileName;
    const auto file = Engine::Resources::Load<Engine::TextAsset>(name);
    if (file && !file->text.empty()) return FromJson(file->text);
    if (!throwExceptionOnNullOrEmpty) return {};
    throw std::runtime_error(file ? "Mediation config file's content is null!"
                                  : "Mediation config file load failed for name " + name);
}

std::vector<PlatformInfo> PlatformSettings::SupportedRuntimePlatforms() const {
    std::vector<PlatformInfo> supported = platforms;
    // CoreFramework is also the default id, so an entry that names no platform is dropped too.
    // Order is kept.
    std::erase_if(supported, [](const PlatformInfo& info) {
        return info.platformId == Platform::CoreFramework || !info.IsRuntimeValid();
    });
    return supported;
}

PlatformInfo PlatformSettings::SearchPlatform(Platform platform) const {
    const auto found = std::ranges::find(platforms, platform, &PlatformInfo::platformId);
    return found == platforms.end() ? PlatformInfo{} : *found;
}

}  // namespace VeltraMediation::Core
