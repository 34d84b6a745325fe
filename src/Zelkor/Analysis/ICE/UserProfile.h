// When the app was installed, updated and first opened, and on how many days it has been played. Main thread only.
#pragma once

#include "Engine/Core/Task.h"
#include "Zelkor/Analysis/ICE/IncidentalProperty.h"
#include "Zelkor/Analysis/ICondition.h"
#include "Zelkor/Analysis/Utils/AndroidCallBridge.h"

namespace Zelkor::Analysis::ICE {

namespace DateTimes {
// Whole UTC days since 1970.
std::int64_t GetNowDays();
}  // namespace DateTimes

namespace UserProfile {

inline constexpr auto OldVersionName = "incidental.save";
inline constexpr auto KeyOldUser = "keyUser";

// Loads, migrates or makes the profile, brings it up to date and saves it. Once in the life of the process.
Engine::Task<> Initialize();
// Null until a stored profile is loaded, or a new one is complete.
const IncidentalProperty* Current();

// Without a profile these warn, and give -1 or an empty text.
std::int64_t GetFirstOpenTime();
std::int64_t GetFirstInstallTime();
std::int64_t GetLastUpdateTime();
int GetFirstInstallVersionCode();
std::string GetFirstInstallVersionName();

// Once false, false on every later launch.
bool IsNewInstallUser();
void MarkOldUser();

inline Utils::PackageTimes GetAppTimeInfo(bool retrieveFirst) {
    return Utils::AndroidCallBridge::GetAndroidMetaTime(retrieveFirst);
}

}  // namespace UserProfile

namespace IncidentalCoreEventClient {

// Sets the profile's user properties, if there is a profile.
void StartAnalysis(ICondition& analysis);
void HandleInstallDaysProperty(const IncidentalProperty& profile, ICondition& analysis);

}  // namespace IncidentalCoreEventClient
}  // namespace Zelkor::Analysis::ICE
