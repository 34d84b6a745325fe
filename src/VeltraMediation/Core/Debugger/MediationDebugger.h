// What developers can inspect and override while the SDK runs. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Task.h"

namespace VeltraMediation::Core::MediationDebugger {

// The text of the monitor's configuration file; nothing when there is none.
Engine::Task<std::optional<std::string>> GetPhoneMonitorConfigAsync();

}  // namespace VeltraMediation::Core::MediationDebugger
