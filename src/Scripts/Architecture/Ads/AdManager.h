// The game's only door to advertisements. Main thread only.
//
// A `scene` names the occasion to the mediation, such as "win" or "hint".
#pragma once

#include <memory>
#include <string>

#include "Scripts/Architecture/Ads/IAdTool.h"

namespace Quillmere::Scripts::AdManager {

// Set by Initialize, which must come before the rest.
inline std::shared_ptr<IAdTool> AdTool;
// Shows nothing, grants every reward and goes on at once.
inline bool DebugNoAd = false;

void Initialize();

void ShowBanner(const std::string& scene);
void HideBanner();
// One of the two actions runs, once.
void TriggerReward(const std::string& scene, Action rewardAction, Action cancelAction);
// `action` runs once, whether or not an advertisement was shown.
void InterstitialTrigger(const std::string& scene, Action action);
// A forecast for the analytics. It turns true one level after interstitials begin.
bool CanPlayInter();

}  // namespace Quillmere::Scripts::AdManager
