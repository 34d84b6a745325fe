/*
 * Maps the SDK's settings onto two stores: PrefsManager for most of them, and OrbellePrefs for the
 * ad monitor's mode. The getters on PrefsManager supply the answer for a key that was never
 * written. The key strings name data already on devices, so a renamed key makes its old value read
 * as absent.
 */
#include "VeltraMediation/Core/Storage/AdPrefs.h"

#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Storage/PrefsManager.h"
#include "VeltraMediation/Core/Utils/OrbellePrefs.h"

namespace VeltraMediation::Core::AdPrefs {
namespace {

constexpr const char* KeyLibADFotStatistical = "first_open";
constexpr const char* KeyFirstOpenTime = "first_open_time";
constexpr const char* KeyAdConfigStatisticalHasSend = "ad_config";
constexpr const char* KeyTcfPurposeConsents = "IABTCF_PurposeConsents";
constexpr const char* KeyAttStatusReported = "lib_vm_att_status_reported";
constexpr const char* DEBUGGER_AD_MONITOR = "lib_m_debugger_ad_monitor";
constexpr const char* CS_LEVEL = "cs_level_";
constexpr const char* CS_PREFER_FLAG = "prefer_flag_";

}  // namespace

// An absent key reads as true, so a new install counts as a first open until SetNotFirstOpen
// writes false.
bool IsFirstOpen() {
    return PrefsManager::GetBool(KeyLibADFotStatistical, true);
}

void SetNotFirstOpen() {
    PrefsManager::SetBool(KeyLibADFotStatistical, false);
}

void SetFirstOpenTime(std::int64_t milliseconds) {
    PrefsManager::SetLong(KeyFirstOpenTime, milliseconds);
}

bool AdConfigStatisticalHasSend() {
    return PrefsManager::GetBool(KeyAdConfigStatisticalHasSend, false);
}

void SetAdConfigStatisticalSend() {
    PrefsManager::SetBool(KeyAdConfigStatisticalHasSend, true);
}

// The prefix keeps a list's level and flag apart: for the key "a" they are stored as cs_level_a
// and prefer_flag_a.
int GetCsLevel(const std::string& key) {
    return PrefsManager::GetInt(CS_LEVEL + key, -1);
}

void UpdateCsLevel(const std::string& key, int level) {
    PrefsManager::SetInt(CS_LEVEL + key, level);
}

std::string GetCsPreferFlagWithLevel(const std::string& key) {
    return PrefsManager::GetString(CS_PREFER_FLAG + key, "");
}

void UpdateCsPreferFlagWithLevel(const std::string& key, const std::string& flag) {
    PrefsManager::SetString(CS_PREFER_FLAG + key, flag);
}

// The IAB consent standard fixes this key's name, and nothing here writes it.
std::string GetTcfPurposeStatus() {
    return PrefsManager::GetString(KeyTcfPurposeConsents, "");
}

bool AttStatusReported() {
    return PrefsManager::GetBool(KeyAttStatusReported, false);
}

void SetAttStatusReported(bool reported) {
    PrefsManager::SetBool(KeyAttStatusReported, reported);
}

AdMonitorMode GetAdMonitorMode() {
    if (!OrbelleMediation::Instance().TestModeOrNot()) return AdMonitorMode::None;
    // The mode is stored as its number, PrefabAd as 1, and cast back without a range check, so the
    // order of the enumerators must stay.
    return static_cast<AdMonitorMode>(OrbellePrefs::GetInt(DEBUGGER_AD_MONITOR));
}

void SetAdMonitorMode(AdMonitorMode mode) {
    if (OrbelleMediation::Instance().TestModeOrNot()) OrbellePrefs::SetInt(DEBUGGER_AD_MONITOR, static_cast<int>(mode));
}

}  // namespace VeltraMediation::Core::AdPrefs
