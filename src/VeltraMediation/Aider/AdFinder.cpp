/*
 * Chooses the best ad by price and by its place in the configured list. FindBestAd finds a winner
 * among priced and unpriced ads separately, using Rank, then lets VirtualAdStep decide between the
 * two.
 */
#include "VeltraMediation/Aider/AdFinder.h"

#include <limits>
#include <tuple>

#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Aider::AdFinder {
namespace {

using Ad = std::shared_ptr<Core::IMediationAd>;

// Smaller is better.
auto Rank(const Core::IMediationAd& ad) {
    // The value is negated so that a higher price sorts first. Negative values count as 0, so
    // unpriced ads are ordered by step and age.
    return std::tuple(-std::max(ad.GetValue(), 0.0), VirtualAdStep(ad), ad.GetCreatedTime());
}

}  // namespace

double VirtualAdStep(const Core::IMediationAd& ad) {
    const std::size_t units = ad.ReqParam()->Controller.ad.size();
    return units == 0 ? std::numeric_limits<int>::max() : static_cast<double>(ad.AdParam()->AdStep()) / units;
}

Ad FindBestAd(const std::vector<Ad>& ads) {
    Ad priced;
    Ad unpriced;
    for (const Ad& ad : ads) {
        Ad& best = ad->GetValue() > 0 ? priced : unpriced;
        if (!best || Rank(*ad) < Rank(*best)) best = ad;
    }
    // An unpriced ad at step 1 of 4 (0.25) beats a priced one at 2 of 4 (0.5), but equal steps go
    // to the priced ad.
    return !priced || (unpriced && VirtualAdStep(*unpriced) < VirtualAdStep(*priced)) ? unpriced : priced;
}

Ad FindBestAd(const std::vector<Core::GroupResult>& groupResults) {
    std::vector<Ad> ads;
    for (const Core::GroupResult& result : groupResults) {
        if (result.Ok()) ads.push_back(result.GetResult());
    }
    return FindBestAd(ads);
}

}  // namespace VeltraMediation::Aider::AdFinder
