// What local and remote experiments share: who they are, their own group, and a tester's. Main thread only.
#pragma once

#include "Foundation/Experiment/ExperimentSettings.h"

namespace Foundation::Experiment {

class BasicExperiment : public IExperiment {
public:
    const std::string& Name() const final { return experimentName; }
    int Id() const final { return id; }
    ExperimentGroup Group() const override;
    Experiment::GroupSource GroupSource() const override;

    // Invalidate ends the forcing. True when that is a change. Throws out_of_range for a group that does not exist.
    bool SetForceGroup(ExperimentGroup newGroup);
    // Forgets its own group and the forced one where they do not exist. True when that is a change.
    bool Correct();
    // Leaves the experiment in no group.
    virtual void ClearGroups();

    void Fields(auto& field) {
        field("id", id);
        field("experimentName", experimentName);
        field("forceGroup", forceGroup);
        field("group", group);
    }

    int id = 0;
    std::string experimentName;
    ExperimentGroup forceGroup = ExperimentGroup::Invalidate;
    ExperimentGroup group = ExperimentGroup::Invalidate;  // Drawn, or matched.

protected:
    // Takes over the entry's id and name. True when that is a change.
    bool Sync(const ExpConfig& config);
};

}  // namespace Foundation::Experiment
