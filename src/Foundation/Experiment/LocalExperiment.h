// An experiment whose group is drawn on the device, by weight, and then kept. Main thread only.
#pragma once

#include <memory>
#include <span>

#include "Engine/Core/Task.h"
#include "Foundation/Experiment/BasicExperiment.h"
#include "Foundation/Experiment/InitialConfiguration.h"

namespace Foundation::Experiment {

class LocalExperiment final : public BasicExperiment {
public:
    LocalExperiment() = default;
    explicit LocalExperiment(const LocalExpConfig& config) { Sync(config); }

    Experiment::ExperimentMode ExperimentMode() const override { return ExperimentMode::Local; }
    int GroupCount() const override { return static_cast<int>(weights.size()); }
    // The distributed group outranks the forced one, and that the drawn one.
    ExperimentGroup Group() const override;
    Experiment::GroupSource GroupSource() const override;
    void ClearGroups() override;

    // Takes over the entry's id, name and weights. True when that is a change.
    bool Sync(const LocalExpConfig& config);
    // Holds for this run only. A group that does not exist is ignored.
    void DistributeGroupTo(ExperimentGroup newGroup);
    // False when one list of weights is a whole multiple of the other. The first weights only give the factor, which
    // is rounded down, so [50, 50] and [60, 50] agree.
    bool IsConflict(std::span<const int> otherWeights) const;
    // Whether the drawn group exists.
    bool IsMatched() const { return IsAmong(group, GroupCount()); }

    void Fields(auto& field) {
        BasicExperiment::Fields(field);
        field("weights", weights);
    }

    std::vector<int> weights;

private:
    ExperimentGroup _distributeGroup = ExperimentGroup::Invalidate;
};

namespace LocalExperimentHelper {

// The player's stored experiment, or a new one; null for a player whom it does not admit. It ends once any change is
// stored. A conflict of weights that the entry has no strategy for fails it, and leaves the record as it was.
Engine::Task<std::shared_ptr<LocalExperiment>> Open(LocalExpConfig config, InitialConfiguration configuration = {});

// Draws a group. Throws when the weights have no positive sum, or one beyond an int.
ExperimentGroup Regroup(std::span<const int> weights);

// Stores it in the background.
void UpdateExperiment(const LocalExperiment& experiment);
// Deletes its record.
void Close(const LocalExperiment& experiment);
// Stores the change, and reports nothing.
void ClearForceGroup(LocalExperiment& experiment);

}  // namespace LocalExperimentHelper
}  // namespace Foundation::Experiment
