// Of four or more units of one network, a session asks only a window of three. The window's place, its level, is
// remembered for each unit list. Main thread only.
#pragma once

#include <array>
#include <string>

#include "VeltraMediation/Core/Model/Parameters.h"

namespace VeltraMediation::Core::CsConfProvider {

inline constexpr int WindowSize = 3;
// A window spread over the whole list, used until results have chosen a level.
inline constexpr int DefaultLevel = -1;

using Window = std::array<int, WindowSize>;

// A CS unit is one of CsPlatform, and its CS index its place among those.
struct Conf {
    Platform CsPlatform{};
    std::shared_ptr<RequestParameter> ReqParam;
    // All that the group asks for, the other networks' units included.
    AdParameters SelectedRequests;
    // All the CS units, those of the level's window, and those really selected.
    AdParameters OriginCsPlatformRequests;
    AdParameters NormalSelectCsPlatformRequests;
    AdParameters OptimizedSelectCsPlatformRequests;
    std::string LevelKey;
    int Level = DefaultLevel;

    int CsCount() const { return static_cast<int>(OriginCsPlatformRequests.size()); }
    bool HasWindow() const { return CsCount() > WindowSize; }
    // Whether the selection was shifted past units whose ads are already cached.
    bool ChosenCsV11OptimizeStrategy() const {
        return OptimizedSelectCsPlatformRequests != NormalSelectCsPlatformRequests;
    }
    // Of the first CS unit with this one's id.
    int CsIndexOf(const AdParameter& unit) const;
    std::vector<int> GetNormalLevelIndexes() const;
    std::vector<int> GetOptimizedLevelIndexes() const;
    // Empty while the log is off.
    std::string ToLogString() const;
};

// A stored level that does not fit the list counts as the default.
Conf GenerateCsConf(std::shared_ptr<RequestParameter> reqParam, const AdParameters& units, Platform csPlatform);

Window GetLevelIndexes(int level, int csCount);
// The level whose window is centred on `hitIndex`, as far as the list allows.
int GenerateNewLevel(int csCount, int hitIndex);

}  // namespace VeltraMediation::Core::CsConfProvider
