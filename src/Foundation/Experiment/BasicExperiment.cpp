#include "Foundation/Experiment/BasicExperiment.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Foundation::Experiment {

ExperimentGroup BasicExperiment::Group() const {
    return forceGroup != ExperimentGroup::Invalidate ? forceGroup : group;
}

GroupSource BasicExperiment::GroupSource() const {
    return forceGroup != ExperimentGroup::Invalidate ? GroupSource::ForceGroup : GroupSource::OriginGroup;
}

bool BasicExperiment::SetForceGroup(ExperimentGroup newGroup) {
    if (newGroup == forceGroup) return false;
    if (newGroup != ExperimentGroup::Invalidate && !IsAmong(newGroup, GroupCount())) {
        throw std::out_of_range(fmt::format("New group value [{0}] exception.", Engine::EnumName(newGroup)));
    }
    forceGroup = newGroup;
    return true;
}

bool BasicExperiment::Correct() {
    bool changed = false;
    for (ExperimentGroup* stored : {&group, &forceGroup}) {
        if (*stored == ExperimentGroup::Invalidate || IsAmong(*stored, GroupCount())) continue;
        *stored = ExperimentGroup::Invalidate;
        changed = true;
    }
    return changed;
}

void BasicExperiment::ClearGroups() {
    group = forceGroup = ExperimentGroup::Invalidate;
}

bool BasicExperiment::Sync(const ExpConfig& config) {
    const bool changed = id != config.id || experimentName != config.experimentName;
    id = config.id;
    experimentName = config.experimentName;
    return changed;
}

}  // namespace Foundation::Experiment
