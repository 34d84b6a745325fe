// What developers can inspect and override while the SDK runs. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Configuration/Response.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"

namespace VeltraMediation::Core::MediationDebugger {

void ForceShowLog();
// Prices follow at once. The monitor's configuration, and the clients that exist already, follow at the next start.
void ChangeAdMonitorMode(AdMonitorMode monitorMode);

// The SDK's state and its built-in, cached and monitor configurations, as JSON in which a missing one is null. Throws
// when one is malformed.
std::string ReadMediationConfig();
// Nothing when the monitor's configuration file is missing or empty.
std::optional<Response> GetPhoneMonitorConfig();
// The text of that file; nothing when there is none.
Engine::Task<std::optional<std::string>> GetPhoneMonitorConfigAsync();

}  // namespace VeltraMediation::Core::MediationDebugger
