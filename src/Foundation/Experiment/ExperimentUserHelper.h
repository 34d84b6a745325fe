// Tells new players from returning ones. Main thread only.
#pragma once

#include "Engine/Core/Task.h"

namespace Foundation::Experiment::ExperimentUserHelper {

// Reads the version under which this library first ran on the device, and records it if this is that run.
Engine::Task<> Install();

// The install profile and the record of Install must both say so.
bool IsNewUser();

}  // namespace Foundation::Experiment::ExperimentUserHelper
