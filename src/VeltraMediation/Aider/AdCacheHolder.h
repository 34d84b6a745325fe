// The loaded full-screen ads of one format, waiting for a trigger. Main thread only, except where noted.
//
// An L1 ad is a ready one that won its load session, and an L2 ad any other ready one. Whatever counts or takes ads
// first disposes of those that have expired.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace VeltraMediation::Aider {

class AdCacheHolder {
public:
    // Any thread.
    static AdCacheHolder& GetInstance(Core::ADStyle adStyle);
    // In the cache of the ad's own format.
    static bool Contains(const Core::IMediationAd& ad);

    // Of the ready ads.
    int CachedCount();
    int L1CachedCount();
    int L2CachedCount();
    // "2_1" for two L1 ads and one L2 ad.
    std::string GetCacheInfo();
    // Their configured ids, ready or not.
    std::set<std::string> GetCachedAdMobUnits();
    // Whether it holds enough for the loader to rest.
    bool IsReady();

    // A null ad is ignored, and so is a second rewarded ad of one Applovin unit, which is the same ad again.
    void Put(std::shared_ptr<Core::IFullScreenAd> ad);
    // Takes out the best ready ad, or gives null.
    std::shared_ptr<Core::IFullScreenAd> TryGetAd();

    void NotifyBeforeGroupRequestListStart(const Core::RequestParameter& requestParam,
                                           const Core::AdParameters& adParameters);
    // For tests, from any thread. The ads are not disposed.
    Engine::Task<> RemoveCachedAds(std::vector<std::string> unitIds);

private:
    explicit AdCacheHolder(Core::ADStyle adStyle) : _adStyle(adStyle) {}
    bool IsApplovinReward(const Core::IMediationAd& ad) const;
    void RemoveAndDisposeInvalidateAd();

    const Core::ADStyle _adStyle;
    std::vector<std::shared_ptr<Core::IFullScreenAd>> _cachedAds;  // The oldest first.
    bool _isRewardAndOnlyRequestApplovinMax = false;
};

}  // namespace VeltraMediation::Aider
