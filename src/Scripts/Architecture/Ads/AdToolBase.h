// The limits and counters that the ad tools of all platforms have. Main thread only.
#pragma once

#include <cstdint>

#include "Scripts/Architecture/Ads/IAdTool.h"

namespace Quillmere::Scripts {

class AdToolBase : public IAdTool {
public:
    // The least time between two interstitials.
    static constexpr int InterstitialIntervalSeconds = 60;

    bool CanPlayInterRecentAd() const override;
    // Starts the pause between two interstitials.
    void OnResetInterRecentAd();

    // The number of the level that the player must have reached to see the banner.
    int BannerLevelLimit = 5;
    // The interstitials asked of the loader, and those that were shown.
    int InterstitialAdTimes = 0;
    int InterstitialShowTimes = 0;
    // A request is with the loader.
    bool InterstitialAdPlaying = false;
    bool RewardAdPlaying = false;

private:
    std::int64_t _lastRecentInterShowTime = 0;  // Unix milliseconds.
};

}  // namespace Quillmere::Scripts
