// Stands in for what the foundation library reaches on a phone: the "runtime" and "logger" plug-ins, the vibrator and
// the compatibility helper.
#pragma once

#include "Engine/Assets/Field.h"

namespace StandIns {

void InstallFoundationPlugins(Engine::Field device);

}  // namespace StandIns
