// An experiment whose group is that of the variant which the remote configuration's values match. Main thread only.
#pragma once

#include <memory>

#include "Foundation/Experiment/BasicExperiment.h"

namespace Foundation::Experiment {

class RemoteExperiment final : public BasicExperiment {
public:
    RemoteExperiment() = default;
    explicit RemoteExperiment(const RemoteExpConfig& config) { Sync(config); }

    Experiment::ExperimentMode ExperimentMode() const override { return ExperimentMode::Remote; }
    int GroupCount() const override { return static_cast<int>(VariantInfos.size()); }

    // Takes over the entry's id, name and variants. True when that changes what is stored.
    bool Sync(const RemoteExpConfig& config);
    bool IsMatched(ExperimentGroup candidate) const { return IsAmong(candidate, GroupCount()); }
    // A line "key=value" for each argument of the group in effect.
    std::string GetEntriesDesc() const;

    std::vector<VariantInfo> VariantInfos;  // Not stored.
};

namespace RemoteExperimentHelper {

// Matches the values that the remote configuration has now; until it has started, the stored group holds.
std::shared_ptr<RemoteExperiment> Open(const RemoteExpConfig& config);

// Stores it in the background.
void UpdateExperiment(const RemoteExperiment& experiment);
// Deletes its record.
void Close(const RemoteExperiment& experiment);
// Stores the change, and reports nothing.
void ClearForceGroup(RemoteExperiment& experiment);

}  // namespace RemoteExperimentHelper
}  // namespace Foundation::Experiment
