/*
 * Finds the variant whose arguments equal the current remote values and stores its group. Open
 * syncs the record with the entry, matches again if the remote configuration has started, and
 * saves only on a change. The record holds no variants, so a loaded experiment has no groups to
 * count or describe until Sync has run.
 */
#include "Foundation/Experiment/RemoteExperiment.h"

#include "Foundation/Experiment/ExperimentStore.h"
#include "Foundation/Experiment/RemoteClient.h"

namespace Foundation::Experiment {

bool RemoteExperiment::Sync(const RemoteExpConfig& config) {
    VariantInfos = config.variantInfos;
    return BasicExperiment::Sync(config);
}

std::string RemoteExperiment::GetEntriesDesc() const {
    if (!IsMatched(Group())) return {};
    std::string lines;
    // A is 1, hence the minus one; the check above keeps Invalidate, which is 0, from indexing
    // before the start.
    for (const auto& [key, value] : VariantInfos[static_cast<int>(Group()) - 1].arguments) {
        lines += key + '=' + value + '\n';
    }
    return lines;
}

namespace RemoteExperimentHelper {
namespace {

constexpr ExperimentStore<RemoteExperiment> Store{"rem_exp_"};

// The first variant says which keys are read.
ExperimentGroup MatchGroup(const std::vector<VariantInfo>& variants) {
    std::vector<Argument> current = variants.front().arguments;
    if (current.empty()) return ExperimentGroup::Invalidate;
    for (auto& [key, value] : current) value = RemoteClient::GetRemoteValue(key).StringValue;

    for (const VariantInfo& variant : variants) {
        if (variant.arguments.size() != current.size()) Logger::W("VariantInfo's argument count matched error.");
        // Compares keys, order and text. If the key "color" now reads "blue", the variant listing
        // color=blue gives its group. The first match wins, and a variant with another argument
        // count cannot match.
        if (variant.arguments == current) return variant.group;
    }
    return ExperimentGroup::Invalidate;
}

}  // namespace

std::shared_ptr<RemoteExperiment> Open(const RemoteExpConfig& config) {
    config.RequireIdentity();
    if (config.variantInfos.empty()) {
        Logger::W("Experiment[" + config.experimentName + "] config is null.");
        // This experiment has no groups, and the stored record is neither read nor changed.
        return std::make_shared<RemoteExperiment>(config);
    }

    auto experiment = Store.Load(config.experimentName);
    if (!experiment) experiment = std::make_shared<RemoteExperiment>();
    bool changed = experiment->Sync(config);
    if (RemoteClient::IsRemoteConfigInitialized()) {
        const ExperimentGroup matched = MatchGroup(config.variantInfos);
        // Replaces the group and compares the old one in a single step. Without a match the stored
        // group gives way to Invalidate.
        changed |= std::exchange(experiment->group, matched) != matched;
    }
    changed |= experiment->Correct();
    if (changed) UpdateExperiment(*experiment);
    return experiment;
}

void UpdateExperiment(const RemoteExperiment& experiment) {
    Store.Save(experiment);
}

void Close(const RemoteExperiment& experiment) {
    Store.Delete(experiment.Name());
}

void ClearForceGroup(RemoteExperiment& experiment) {
    if (experiment.SetForceGroup(ExperimentGroup::Invalidate)) UpdateExperiment(experiment);
}

}  // namespace RemoteExperimentHelper
}  // namespace Foundation::Experiment
