/*
 * Clears the given units from the interstitial cache first and then from the rewarded one.
 */
#include "VeltraMediation/Aider/TestSupport.h"

#include "VeltraMediation/Aider/AdCacheHolder.h"

namespace VeltraMediation::Aider {

Engine::Task<> TestSupport::RemoveCachedAds(std::vector<std::string> unitIds) {
    co_await AdCacheHolder::GetInstance(Core::ADStyle::Interstitial).RemoveCachedAds(unitIds);
    // The last use, so the list can be moved.
    co_await AdCacheHolder::GetInstance(Core::ADStyle::Reward).RemoveCachedAds(std::move(unitIds));
}

}  // namespace VeltraMediation::Aider
