// The ad monitor's switch. Only test mode heeds it and keeps it across runs. Main thread only.
#pragma once

#include "VeltraMediation/Core/Storage/AdPrefs.h"

namespace VeltraMediation::Core::AdMonitorHelper {

AdMonitorMode Mode();
void SetMode(AdMonitorMode mode);

// Whether the monitor's own configuration serves.
bool IsMonitorAdOn();
// Whether simulated ads take the networks' place as well.
bool UsePrefabAd();

}  // namespace VeltraMediation::Core::AdMonitorHelper
