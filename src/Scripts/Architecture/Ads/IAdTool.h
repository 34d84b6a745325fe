// What a platform does for AdManager. Main thread only.
#pragma once

#include <string>

#include "Engine/Core/Delegate.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

class IAdTool {
public:
    virtual ~IAdTool() = default;

    virtual void Initialize() = 0;
    virtual void RewardWrapper(const std::string& scene, Action rewardAction, Action cancelAction) = 0;
    virtual void InterstitialWrapper(const std::string& scene, Action action) = 0;
    virtual void ShowBanner(const std::string& scene) = 0;
    virtual void HideBanner() = 0;
    // Whether the last interstitial is long enough ago.
    virtual bool CanPlayInterRecentAd() const = 0;

    // The number of the first level that may have an interstitial.
    int InterstitialLevelLimit = 5;
};

}  // namespace Quillmere::Scripts
