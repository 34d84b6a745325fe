// Ranking a placement's units. Any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VeltraMediation/Core/Model/Parameters.h"

namespace VeltraMediation::Core {

class BasicGroupRequest;
class IMediationAd;

using Mediums = std::vector<PlatformMedium>;

namespace GroupCore {

// A unit without a price keeps its rank, and the others fill the remaining ranks by value, equal ones in their order.
Mediums SortByPriority(const Mediums& mediums, const std::function<double(const PlatformMedium&)>& adValue);
// By the configured eCPM: the order of a waterfall.
Mediums SortByPriority4Serial(const Mediums& mediums);

// How many of the group's units rank above the ad at its real value; -1 when its unit is not among `configured`.
int FindTargetPosition(const Mediums& configured, const BasicGroupRequest& group, const IMediationAd& ad);

struct Neighbour {
    std::optional<std::string> unitId;
    double ecpm = -1;
};
struct ValueScope {
    Neighbour higher;
    Neighbour lower;
};
// The units ranked just above and below the ad. One that is not listed counts as above them all.
ValueScope FindFbValueScope(const Mediums& mediums, const IMediationAd& ad);

}  // namespace GroupCore
}  // namespace VeltraMediation::Core
