/*
 * Keeps two version strings in the archive under separate keys; both getters share one read that
 * fills in a default.
 */
#include "Scripts/Data/GameConfigs/VersionConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

constexpr std::string_view InstallKey = "key_install_version";
constexpr std::string_view CurrentKey = "key_current_version";
constexpr std::string_view UnrecordedVersion = "1.0.3";

}  // namespace

std::string VersionConfig::InstallVersion() {
    return ReadVersion(InstallKey);
}

void VersionConfig::SetInstallVersion(const std::string& version) {
    Archive->SetText(InstallKey, version);
}

std::string VersionConfig::CurrentVersion() {
    return ReadVersion(CurrentKey);
}

void VersionConfig::SetCurrentVersion(const std::string& version) {
    Archive->SetText(CurrentKey, version);
}

std::string VersionConfig::ReadVersion(std::string_view key) {
    // An empty text counts as unrecorded, so a getter may write to the archive. Storing first
    // means that later reads find the same version.
    if (Archive->GetText(key).empty()) Archive->SetText(key, UnrecordedVersion);
    return Archive->GetText(key);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
