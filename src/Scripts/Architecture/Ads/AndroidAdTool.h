// Shows advertisements through the mediation's loaders, within the game's limits on when and how often.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Architecture/Ads/IAdTool.h"

namespace Quillmere::Scripts {

// Nothing of it is stored: every process starts afresh.
class AndroidAdTool final : public IAdTool, public std::enable_shared_from_this<AndroidAdTool> {
public:
    // The least time between two interstitials.
    static constexpr int InterstitialIntervalSeconds = 60;

    void Initialize() override;
    // Dropped, with neither action, while another request is being handed to the loader.
    void RewardWrapper(const std::string& scene, Action rewardAction, Action cancelAction) override;
    void InterstitialWrapper(const std::string& scene, Action action) override;
    void ShowBanner(const std::string& scene) override;
    void HideBanner() override;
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
    void OnRewardResult(bool rewarded, const Action& rewardAction, const Action& cancelAction);
    void OnInterstitialResult(bool shown, const Action& action);

    std::int64_t _lastRecentInterShowTime = 0;  // Unix milliseconds.
    bool _isShowingRewardAD = false;
};

}  // namespace Quillmere::Scripts
