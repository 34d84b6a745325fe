// The one rule for which of several loaded ads is the best. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "VeltraMediation/Core/Trace/Results.h"

namespace VeltraMediation::Aider::AdFinder {

// How far down its placement's list the ad's unit is configured, from 0 up to 1; huge without a list.
double VirtualAdStep(const Core::IMediationAd& ad);

// The most valuable ad, unless one without a price is configured strictly earlier. Ties go to the earlier unit, then
// to the older ad. Null when there is none.
std::shared_ptr<Core::IMediationAd> FindBestAd(const std::vector<std::shared_ptr<Core::IMediationAd>>& ads);
std::shared_ptr<Core::IMediationAd> FindBestAd(const std::vector<Core::GroupResult>& groupResults);

}  // namespace VeltraMediation::Aider::AdFinder
