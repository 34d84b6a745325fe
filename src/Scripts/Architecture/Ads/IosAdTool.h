// The ad tool for iOS, where the game shows no advertisements yet. No action that it is given ever runs.
#pragma once

#include "Scripts/Architecture/Ads/AdToolBase.h"

namespace Quillmere::Scripts {

class IosAdTool final : public AdToolBase {
public:
    IosAdTool() { BannerLevelLimit = 10; }

    void Initialize() override {}
    void RewardWrapper(const std::string&, Action, Action) override {}
    void InterstitialWrapper(const std::string&, Action) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}

    int InterstitialRate = 1;
};

}  // namespace Quillmere::Scripts
