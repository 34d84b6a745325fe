// The options of the experiment client's start.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/Experiment/IExperiment.h"

namespace Foundation::Experiment {

class IExperimentHandle {
public:
    virtual ~IExperimentHandle() = default;
};

using LocalExperimentMigrateCallback = std::function<ExperimentGroup(const std::string& experimentName)>;

struct InitialConfiguration {
    // How long the start waits for the remote configuration. Below 0 it waits until the fetch has ended.
    std::int64_t RemoteTimeoutInMs = -1;
    // Runs when the authored experiments are open, before they are reported.
    std::function<void(IExperimentHandle&)> DynamicExperimentEvent;
    // False skips the experiment of that name.
    std::function<bool(const std::string& experimentName)> Filter;
    // Asked for the group of a local experiment that has no record yet. Invalidate leaves it to the draw.
    LocalExperimentMigrateCallback MigrateCallback;
};

}  // namespace Foundation::Experiment
