// Shows advertisements through the mediation's loaders, within the game's limits on when and how often.
// Main thread only.
#pragma once

#include <memory>

#include "Scripts/Architecture/Ads/AdToolBase.h"

namespace Quillmere::Scripts {

// Nothing of it is stored: every process starts afresh.
class AndroidAdTool final : public AdToolBase, public std::enable_shared_from_this<AndroidAdTool> {
public:
    void Initialize() override;
    // Dropped, with neither action, while another request is being handed to the loader.
    void RewardWrapper(const std::string& scene, Action rewardAction, Action cancelAction) override;
    void InterstitialWrapper(const std::string& scene, Action action) override;
    void ShowBanner(const std::string& scene) override;
    void HideBanner() override;

private:
    void OnRewardResult(bool rewarded, const Action& rewardAction, const Action& cancelAction);
    void OnInterstitialResult(bool shown, const Action& action);

    bool _isShowingRewardAD = false;
};

}  // namespace Quillmere::Scripts
