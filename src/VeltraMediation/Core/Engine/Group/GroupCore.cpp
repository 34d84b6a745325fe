/*
 * Orders units by price and finds where an ad's unit falls in that order. Both lookups go through
 * SortWithTarget, which puts the ad's real value in place of its own unit's configured eCPM. No
 * state is kept, and the input lists are not changed.
 */
#include "VeltraMediation/Core/Engine/Group/GroupCore.h"

#include <algorithm>

#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Core::GroupCore {
namespace {

bool IsSameUnit(const PlatformMedium& a, const PlatformMedium& b) {
    return a.platform_id == b.platform_id && a.placement_id == b.placement_id;
}

int IndexOf(const Mediums& mediums, const PlatformMedium& unit) {
    const auto found = std::ranges::find_if(mediums, [&](const auto& medium) { return IsSameUnit(medium, unit); });
    return found == mediums.end() ? -1 : static_cast<int>(found - mediums.begin());
}

// The ad's own unit ranks by what the ad is really worth.
Mediums SortWithTarget(const Mediums& mediums, const IMediationAd& ad) {
    return SortByPriority(mediums, [&](const PlatformMedium& medium) {
        return IsSameUnit(medium, ad.AdParam()->Medium) ? ad.GetValue() : medium.extra_data.ecpm;
    });
}

}  // namespace

Mediums SortByPriority(const Mediums& mediums, const std::function<double(const PlatformMedium&)>& adValue) {
    Mediums sorted;
    Mediums unpriced;
    for (const PlatformMedium& medium : mediums) {
        if (const double value = adValue(medium); value > 0) {
            // The list runs from high to low, and the upper bound puts a medium behind its equals.
            sorted.insert(std::ranges::upper_bound(sorted, value, std::greater(), adValue), medium);
        } else {
            unpriced.push_back(medium);
        }
    }
    // Units worth 1, 0, 3 and 2 first sort to 3, 2, 1, and the unpriced one goes back to index 1:
    // 3, 0, 2, 1. Going in list order keeps each insert position within the vector.
    for (const PlatformMedium& medium : unpriced) sorted.insert(sorted.begin() + IndexOf(mediums, medium), medium);
    return sorted;
}

Mediums SortByPriority4Serial(const Mediums& mediums) {
    return SortByPriority(mediums, [](const PlatformMedium& medium) { return medium.extra_data.ecpm; });
}

int FindTargetPosition(const Mediums& configured, const BasicGroupRequest& group, const IMediationAd& ad) {
    // The ad's unit is added because the group need not contain it. With A at 10 and C at 2 in the
    // group, an ad of B really worth 1 gets position 2.
    Mediums wanted{ad.AdParam()->Medium};
    for (const auto& unit : group.GetRequests()) wanted.push_back(unit->Medium);

    Mediums contenders = configured;
    std::erase_if(contenders, [&](const PlatformMedium& medium) { return IndexOf(wanted, medium) < 0; });
    return IndexOf(SortWithTarget(contenders, ad), ad.AdParam()->Medium);
}

ValueScope FindFbValueScope(const Mediums& mediums, const IMediationAd& ad) {
    const Mediums sorted = SortWithTarget(mediums, ad);
    const auto at = [&](int index) {
        if (index < 0 || index >= std::ssize(sorted)) return Neighbour{};
        return Neighbour{sorted[index].placement_id, sorted[index].extra_data.ecpm};
    };
    // An unlisted unit gives -1, so the neighbours are looked up at -2, which is empty, and at 0,
    // the top unit.
    const int position = IndexOf(sorted, ad.AdParam()->Medium);
    return {at(position - 1), at(position + 1)};
}

}  // namespace VeltraMediation::Core::GroupCore
