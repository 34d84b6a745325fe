/*
 * Turns the load results of a session into a vote on the stored level. Create takes one of two
 * rules, by whether the selection was shifted. Notify filters the results and hands them to the
 * rule by CS index, until the rule calls TryChangeCsLevel. That call closes the session and either
 * stores its vote or, if the vote repeats the stored one, moves the level.
 */
#include "VeltraMediation/Core/Engine/Request/Strategy/CsLevelUpdateCore.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "VeltraMediation/Core/Storage/AdPrefs.h"

namespace VeltraMediation::Core {
namespace {

// Prefers the first of the window's top two units that loads, or else its third, whose own result is never asked.
class CsLevelUpdateCore final : public AbsCsLevelUpdateCore {
public:
    explicit CsLevelUpdateCore(const CsConfProvider::Conf& conf) : AbsCsLevelUpdateCore(conf) {}

private:
    // Results may come in any order, so a lower unit's success waits for the units above it. With
    // window 3, 5, 9 of ten units, a load of 5 decides nothing until 3 has failed; the new level
    // is then 4. If 3 and 5 both fail, `place` ends at 2 and the level becomes 7.
    void OnUnitEnded(int csIndex, bool loaded) override {
        _loaded[csIndex] = loaded;
        const std::vector<int> window = _conf.GetOptimizedLevelIndexes();
        int place = 0;
        for (; place < 2; ++place) {
            const auto result = _loaded.find(window[place]);
            if (result == _loaded.end()) return;
            if (result->second) break;
        }
        TryChangeCsLevel(CsPreferFlag{place}, CsConfProvider::GenerateNewLevel(_conf.CsCount(), window[place]));
    }

    std::map<int, bool> _loaded;  // By CS index, for the units that have ended.
};

// For a shifted selection: one level up or down.
class OptimizedCsLevelUpdateCore final : public AbsCsLevelUpdateCore {
public:
    explicit OptimizedCsLevelUpdateCore(const CsConfProvider::Conf& conf)
        : AbsCsLevelUpdateCore(conf), _decision(conf.GetNormalLevelIndexes(), conf.GetOptimizedLevelIndexes()) {}

private:
    void OnUnitEnded(int csIndex, bool loaded) override {
        std::set<int>& yetToFail = _decision.DetermineDowngradeUnits;
        if (loaded && _decision.DetermineUpgradeUnits.contains(csIndex)) {
            // Held at 0, because one less would be DefaultLevel.
            TryChangeCsLevel(CsPreferFlag::PreferUpgrade, std::max(_conf.Level - 1, 0));
        } else if (!loaded && yetToFail.erase(csIndex) > 0 && yetToFail.empty()) {
            const int lowest = _conf.CsCount() - CsConfProvider::WindowSize;
            TryChangeCsLevel(CsPreferFlag::PreferDowngrade, std::min(_conf.Level + 1, lowest));
        }
    }

    OptimizedCsLevelDecisionMaker _decision;
};

}  // namespace

OptimizedCsLevelDecisionMaker::OptimizedCsLevelDecisionMaker(const std::vector<int>& normalWindow,
                                                             const std::vector<int>& selection) {
    // With window 4, 5, 6 and selection 3, 4, 6, the upgrade set is 3 and 4, and the downgrade set
    // is 4. Unit 6 counts for neither.
    for (const int index : selection) {
        if (index <= normalWindow[0]) DetermineUpgradeUnits.insert(index);
        if (index == normalWindow[0] || index == normalWindow[1]) DetermineDowngradeUnits.insert(index);
    }
}

std::unique_ptr<AbsCsLevelUpdateCore> AbsCsLevelUpdateCore::Create(const CsConfProvider::Conf& conf) {
    if (conf.ChosenCsV11OptimizeStrategy()) return std::make_unique<OptimizedCsLevelUpdateCore>(conf);
    return std::make_unique<CsLevelUpdateCore>(conf);
}

void AbsCsLevelUpdateCore::Notify(const AdParameter& unit, bool loaded) {
    if (!_decided && _conf.HasWindow() && unit.Platform() == _conf.CsPlatform)
        OnUnitEnded(_conf.CsIndexOf(unit), loaded);
}

void AbsCsLevelUpdateCore::TryChangeCsLevel(CsPreferFlag flag, int newLevel) {
    _decided = true;
    // The level is part of the text, as in "4_PreferUpgrade", so a vote cast at another level
    // never matches.
    const std::string preference = fmt::format("{}_{}", _conf.Level, Engine::EnumName(flag));
    if (preference != AdPrefs::GetCsPreferFlagWithLevel(_conf.LevelKey)) {
        AdPrefs::UpdateCsPreferFlagWithLevel(_conf.LevelKey, preference);
    } else if (newLevel != _conf.Level) {
        AdPrefs::UpdateCsLevel(_conf.LevelKey, newLevel);
        // Cleared, so that the next move needs two agreeing sessions again.
        AdPrefs::UpdateCsPreferFlagWithLevel(_conf.LevelKey, "");
    }
}

}  // namespace VeltraMediation::Core
