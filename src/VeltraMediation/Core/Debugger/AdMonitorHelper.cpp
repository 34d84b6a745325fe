/*
 * Holds the monitor mode in memory and answers whether it applies. Both questions need test mode
 * as well, and prefab mode counts as monitor mode too.
 */
#include "VeltraMediation/Core/Debugger/AdMonitorHelper.h"

#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core::AdMonitorHelper {
namespace {

AdMonitorMode& CurrentMode() {
    // Storage is read once, on first use.
    static AdMonitorMode mode = AdPrefs::GetAdMonitorMode();
    return mode;
}

bool IsInEffect(AdMonitorMode mode) {
    return OrbelleMediation::Instance().TestModeOrNot() && Mode() == mode;
}

}  // namespace

AdMonitorMode Mode() {
    return CurrentMode();
}

void SetMode(AdMonitorMode mode) {
    // Stores the mode only when it changes.
    if (std::exchange(CurrentMode(), mode) != mode) AdPrefs::SetAdMonitorMode(mode);
}

bool IsMonitorAdOn() {
    return UsePrefabAd() || IsInEffect(AdMonitorMode::NormalAd);
}

bool UsePrefabAd() {
    return IsInEffect(AdMonitorMode::PrefabAd);
}

}  // namespace VeltraMediation::Core::AdMonitorHelper
