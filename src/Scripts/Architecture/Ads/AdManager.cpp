/*
 * Passes the game's advertisement calls on to the one tool that Initialize creates. With DebugNoAd
 * set, showing and hiding do nothing and the actions run at once, without touching the tool.
 */
#include "Scripts/Architecture/Ads/AdManager.h"

#include <stdexcept>

#include "Scripts/Architecture/Ads/AndroidAdTool.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"

namespace Quillmere::Scripts::AdManager {
namespace {

IAdTool& Tool() {
    if (!AdTool) throw std::logic_error("AdManager has not been initialised.");
    return *AdTool;
}

}  // namespace

void Initialize() {
    AdTool = std::make_shared<AndroidAdTool>();
    AdTool->Initialize();
}

void ShowBanner(const std::string& scene) {
    if (!DebugNoAd) Tool().ShowBanner(scene);
}

void HideBanner() {
    if (!DebugNoAd) Tool().HideBanner();
}

void TriggerReward(const std::string& scene, Action rewardAction, Action cancelAction) {
    if (DebugNoAd) return rewardAction();
    Tool().RewardWrapper(scene, std::move(rewardAction), std::move(cancelAction));
}

void InterstitialTrigger(const std::string& scene, Action action) {
    if (DebugNoAd) return action();
    Tool().InterstitialWrapper(scene, std::move(action));
}

// Needs Initialize even with DebugNoAd set, as it reads the limit from the tool. With a limit of 5
// it is false while CurrentNormalLevel() is 4, although InterstitialWrapper already lets that
// level through.
bool CanPlayInter() {
    return Data::Collections::LevelSettings::CurrentNormalLevel() >= Tool().InterstitialLevelLimit &&
           Tool().CanPlayInterRecentAd();
}

}  // namespace Quillmere::Scripts::AdManager
