/*
 * Keeps texts under the caller's keys without parsing them, so their format is up to the caller.
 */
#include "Scripts/Data/GameConfigs/TimeConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

bool TimeConfig::HasTimeStamp(const std::string& key) const {
    return Archive->HasKey(key);
}

std::optional<std::string> TimeConfig::GetTimeStamp(const std::string& key) const {
    // Returning nullopt lets the caller tell a missing stamp from one stored as an empty text.
    if (!HasTimeStamp(key)) return std::nullopt;
    return Archive->GetText(key);
}

void TimeConfig::SaveTimeStamp(const std::string& key, const std::string& value) {
    Archive->SetText(key, value);
}

void TimeConfig::RemoveTimeStamp(const std::string& key) {
    Archive->DeleteKey(key);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
