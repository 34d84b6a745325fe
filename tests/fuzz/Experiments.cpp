// Reads the same text as the experiments' settings, as a distribution, and as a stored record. Whatever is accepted
// must leave an experiment in one of its own groups, or in none.
#include <cstdlib>

#include "Foundation/Archive/Record.h"
#include "Foundation/Experiment/DistributeService.h"
#include "Foundation/Experiment/LocalExperiment.h"
#include "Foundation/Experiment/RemoteExperiment.h"

using namespace Foundation::Archive;
using namespace Foundation::Experiment;

namespace {

// Both the parsing and the reading stand inside the try, so text that fails at either step gives a
// default T. An exception of another type leaves this function and ends the run as a finding.
template <class T>
T ReadOrNew(std::string_view text) {
    try {
        return FromJson<T>(ParseJson(text));
    } catch (const FormatError&) {
        return T();
    }
}

// Invalidate passes as belonging to no group. Otherwise the group is held against this
// experiment's own GroupCount, since a group that one experiment has may not exist in another.
void RequireOwnGroup(const IExperiment& experiment) {
    const ExperimentGroup group = experiment.Group();
    if (group != ExperimentGroup::Invalidate && !IsAmong(group, experiment.GroupCount())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    const auto settings = ReadOrNew<ExperimentSettings>(text);

    for (const LocalExpConfig& entry : settings.localExperiments.value_or(std::vector<LocalExpConfig>())) {
        if (!entry.Check()) continue;
        // Read afresh for each entry, so nothing one entry did to the experiment carries over to
        // the next.
        auto experiment = ReadOrNew<LocalExperiment>(text);
        // Asked before Sync, while the experiment still holds only what was read from the text.
        const bool conflict = experiment.IsConflict(entry.weights);
        experiment.Sync(entry);
        experiment.Correct();
        try {
            // When Regroup throws one of the two errors caught here, the assignment never happens
            // and the group stays as Correct left it. It must still pass the check below.
            if (conflict) experiment.group = LocalExperimentHelper::Regroup(entry.weights);
        } catch (const std::overflow_error&) {
        } catch (const std::out_of_range&) {}
        for (const auto& config : ReadOrNew<DistributionConfig>(text).configs) {
            experiment.DistributeGroupTo(config.distributeGroup);
        }
        RequireOwnGroup(experiment);
    }

    for (const RemoteExpConfig& entry : settings.remoteExperiments) {
        if (!entry.Check()) continue;
        auto experiment = ReadOrNew<RemoteExperiment>(text);
        experiment.Sync(entry);
        experiment.GetEntriesDesc();
        experiment.Correct();
        RequireOwnGroup(experiment);
    }
    return 0;
}
