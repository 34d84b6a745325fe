/*
 * Draws a player's group by weight, keeps it in a stored record and reconciles that record with
 * the authored entry. Open loads the record or creates one, lets Sync take over the entry, redraws
 * through Regroup where needed, and saves if something changed. The distributed group lies on top
 * in memory only, since Fields does not write it.
 */
#include "Foundation/Experiment/LocalExperiment.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Foundation/Experiment/ExperimentStore.h"
#include "Foundation/Experiment/ExperimentUserHelper.h"

namespace Foundation::Experiment {

ExperimentGroup LocalExperiment::Group() const {
    return _distributeGroup != ExperimentGroup::Invalidate ? _distributeGroup : BasicExperiment::Group();
}

GroupSource LocalExperiment::GroupSource() const {
    return _distributeGroup != ExperimentGroup::Invalidate ? GroupSource::DistributeGroup
                                                           : BasicExperiment::GroupSource();
}

void LocalExperiment::ClearGroups() {
    BasicExperiment::ClearGroups();
    _distributeGroup = ExperimentGroup::Invalidate;
}

bool LocalExperiment::Sync(const LocalExpConfig& config) {
    // The base Sync stands first because || would skip it if the weights already differed. The
    // weights are compared before the next line overwrites them.
    const bool changed = BasicExperiment::Sync(config) || weights != config.weights;
    weights = config.weights;
    return changed;
}

// Invalidate is refused like any other group outside the weights, so a distributed group is not
// taken back here but by ClearGroups.
void LocalExperiment::DistributeGroupTo(ExperimentGroup newGroup) {
    if (newGroup == _distributeGroup) return;
    if (!IsAmong(newGroup, GroupCount())) {
        return Logger::W(fmt::format("Distribute experiment [{0}] to new group [{1}] exception.", Name(),
                                     Engine::EnumName(newGroup)));
    }
    _distributeGroup = newGroup;
}

bool LocalExperiment::IsConflict(std::span<const int> otherWeights) const {
    if (weights.size() != otherWeights.size()) return true;
    if (weights.empty()) return false;

    // The list with the larger first weight is tested as the multiple. For [3, 2] and [6, 5] the
    // factor is 2, and 5 is not 2 * 2, so they conflict.
    std::span<const int> larger = weights, smaller = otherWeights;
    if (larger[0] < smaller[0]) std::swap(larger, smaller);
    // Keeps the division below from meeting a zero: no factor leads from 0 to another weight.
    if (smaller[0] == 0 && larger[0] != 0) return true;
    // If both lists begin with 0 the factor is 1 and the rest must be equal, so [0, 50] and [0,
    // 100] conflict.
    const std::int64_t factor = smaller[0] == 0 ? 1 : std::int64_t{larger[0]} / smaller[0];
    return !std::ranges::equal(larger.subspan(1), smaller.subspan(1), [&](int a, int b) { return a == factor * b; });
}

namespace LocalExperimentHelper {
namespace {

constexpr ExperimentStore<LocalExperiment> Store{"pkg_exp_"};

bool AdmitsPlayer(ExperimentObject target) {
    switch (target) {
        case ExperimentObject::All:
            return true;
        case ExperimentObject::OnlyNewUser:
            return ExperimentUserHelper::IsNewUser();
        case ExperimentObject::OnlyUpgradeUser:
            return !ExperimentUserHelper::IsNewUser();
        // OnlyExperimentUser lands here: Open asks only about players without a record, and those
        // are not in the experiment yet.
        default:
            return false;
    }
}

bool ConflictRegroupsPlayer(GroupConflictStrategy strategy) {
    switch (strategy) {
        case GroupConflictStrategy::RegroupNewUser:
            return ExperimentUserHelper::IsNewUser();
        case GroupConflictStrategy::RegroupAll:
            return true;
        case GroupConflictStrategy::NotSupported:
            throw std::runtime_error("Grouping Conflict!");
    }
    throw std::runtime_error(
        fmt::format("GroupConflictStrategy's value {0} is not supported.", fmt::underlying(strategy)));
}

}  // namespace

Engine::Task<std::shared_ptr<LocalExperiment>> Open(LocalExpConfig config, InitialConfiguration configuration) {
    config.RequireIdentity();
    if (config.weights.empty()) {
        throw std::invalid_argument("Local experiment's weights array can not be null or empty.");
    }

    auto experiment = Store.Load(config.experimentName);
    // Stays true for a new experiment or a replaced record, so both are saved. Only a record whose
    // group still exists can lower it.
    bool changed = true;
    if (!experiment) {
        if (!AdmitsPlayer(config.targetObject)) co_return nullptr;
        experiment = std::make_shared<LocalExperiment>(config);
        if (configuration.MigrateCallback) experiment->group = configuration.MigrateCallback(config.experimentName);
    } else if (experiment->IsMatched()) {
        // Must come before Sync, which overwrites the old weights. The strategy is consulted only
        // on a conflict, so NotSupported throws only then, with nothing changed yet.
        const bool regroup = experiment->IsConflict(config.weights) && ConflictRegroupsPlayer(config.strategy);
        changed = experiment->Sync(config);
        // A conflict implies different weights, so Sync has already reported the change that gets
        // this new group saved.
        if (regroup) experiment->group = Regroup(config.weights);
        // Shorter weights may have taken away the kept group, or the forced one.
        changed |= experiment->Correct();
    }

    // Reached with no valid group: nothing migrated, a migrated or stored group beyond the
    // weights, or one lost to shorter weights. A valid migrated group skips the draw. The whole
    // object is replaced, so nothing else of the old record survives.
    if (!experiment->IsMatched()) {
        *experiment = LocalExperiment(config);
        experiment->group = Regroup(config.weights);
    }
    if (changed) co_await Store.Save(*experiment);
    co_return experiment;
}

ExperimentGroup Regroup(std::span<const int> weights) {
    if (weights.empty()) throw std::invalid_argument("Weights array can't be null or empty.");

    // Small weights are spread over the generator's range.
    const bool small = std::ranges::all_of(weights, [](int weight) { return weight < 100; });
    // For [50, 50] the scale is 2147483647 / 100 / 2 = 10737418, and the sum 1073741800 fits an
    // int. One weight of 100 or more turns scaling off for the whole list.
    const std::int64_t scale = small ? std::numeric_limits<int>::max() / 100 / std::ssize(weights) : 1;

    std::vector<int> runningSums;
    std::int64_t sum = 0;
    for (const int weight : weights) {
        sum += weight * scale;
        if (!std::in_range<int>(sum)) throw std::overflow_error("The sum of the weights is too large.");
        runningSums.push_back(static_cast<int>(sum));
    }

    const int draw = Engine::Random::Range(0, runningSums.back());
    // The first bound above the draw wins. Weights [100, 300] give bounds 100 and 400: a draw of
    // 99 is A, 100 is B. A weight of 0 repeats the bound before it and so is not drawn.
    const auto hit = std::ranges::find_if(runningSums, [&](int bound) { return draw < bound; });
    if (hit == runningSums.end()) throw std::out_of_range("The weights leave no group to draw.");
    return static_cast<ExperimentGroup>(hit - runningSums.begin() + 1);
}

void UpdateExperiment(const LocalExperiment& experiment) {
    Store.Save(experiment);
}

void Close(const LocalExperiment& experiment) {
    Store.Delete(experiment.Name());
}

void ClearForceGroup(LocalExperiment& experiment) {
    if (experiment.SetForceGroup(ExperimentGroup::Invalidate)) UpdateExperiment(experiment);
}

}  // namespace LocalExperimentHelper
}  // namespace Foundation::Experiment
