// Moves the stored level by how a session's window fared. Main thread only.
//
// A session has at most one preference, and the level moves only when two decided sessions in a row agree. Upgrading
// moves the window towards the front of the list.
#pragma once

#include <memory>
#include <set>

#include "VeltraMediation/Core/Engine/Request/Strategy/CsConfProvider.h"

namespace VeltraMediation::Core {

// Its number is the place in the window of the unit to centre on.
enum class CsPreferFlag { PreferUpgrade, PreferMiddleMapping, PreferDowngrade };
ENUM_NAMES(CsPreferFlag, PreferUpgrade, PreferMiddleMapping, PreferDowngrade)

// Which results count when the selection was shifted off the level's own window. Units are given by CS index.
struct OptimizedCsLevelDecisionMaker {
    OptimizedCsLevelDecisionMaker(const std::vector<int>& normalWindow, const std::vector<int>& selection);

    // Any one that loads speaks for an upgrade.
    std::set<int> DetermineUpgradeUnits;
    // All of them failing speaks for a downgrade; with none, nothing does.
    std::set<int> DetermineDowngradeUnits;
};

class AbsCsLevelUpdateCore {
public:
    static std::unique_ptr<AbsCsLevelUpdateCore> Create(const CsConfProvider::Conf& conf);
    virtual ~AbsCsLevelUpdateCore() = default;

    // Units of other networks are ignored, as is everything without a window.
    void NotifyAdLoadSuccess(const AdParameter& unit) { Notify(unit, true); }
    void NotifyAdLoadFailure(const AdParameter& unit) { Notify(unit, false); }

protected:
    explicit AbsCsLevelUpdateCore(CsConfProvider::Conf conf) : _conf(std::move(conf)) {}

    // Called until the session has decided.
    virtual void OnUnitEnded(int csIndex, bool loaded) = 0;
    // Decides the session.
    void TryChangeCsLevel(CsPreferFlag flag, int newLevel);

    const CsConfProvider::Conf _conf;

private:
    void Notify(const AdParameter& unit, bool loaded);

    bool _decided = false;
};

}  // namespace VeltraMediation::Core
