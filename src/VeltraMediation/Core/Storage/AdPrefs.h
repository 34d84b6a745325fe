// What the SDK keeps across runs. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace VeltraMediation::Core {

enum class AdMonitorMode : int { None, PrefabAd, NormalAd };
ENUM_NAMES(AdMonitorMode, None, PrefabAd, NormalAd)

namespace AdPrefs {

bool IsFirstOpen();
void SetNotFirstOpen();
void SetFirstOpenTime(std::int64_t milliseconds);

// Whether a configuration fetch has ever been reported.
bool AdConfigStatisticalHasSend();
void SetAdConfigStatisticalSend();

// By the key of a unit list: -1 and "" until set.
int GetCsLevel(const std::string& key);
void UpdateCsLevel(const std::string& key, int level);
std::string GetCsPreferFlagWithLevel(const std::string& key);
void UpdateCsPreferFlagWithLevel(const std::string& key, const std::string& flag);

// As the consent SDK left it, or "".
std::string GetTcfPurposeStatus();

bool AttStatusReported();
void SetAttStatusReported(bool reported);

// Outside test mode nothing is stored, and the mode is None.
AdMonitorMode GetAdMonitorMode();
void SetAdMonitorMode(AdMonitorMode mode);

}  // namespace AdPrefs
}  // namespace VeltraMediation::Core
