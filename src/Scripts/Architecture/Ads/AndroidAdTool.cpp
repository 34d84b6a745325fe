/*
 * Runs banners, rewards and interstitials through one shared set of loaders, which start loading
 * once the mediation's initialisation calls back. A reward or interstitial request sets its flags,
 * goes to its loader, and is finished in the matching result method, which takes the cover down
 * and settles the caller's actions. The cover of UIManager also carries state: whether it is up
 * tells the interstitial result if the caller's action is still to run.
 */
#include "Scripts/Architecture/Ads/AndroidAdTool.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Scripts/Util/LogUtils.h"
#include "VeltraMediation/Aider/BannerLoader.h"
#include "VeltraMediation/Aider/InterstitialLoader.h"
#include "VeltraMediation/Aider/RewardLoader.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace Quillmere::Scripts {
namespace {

using namespace VeltraMediation::Core;
using namespace VeltraMediation::Aider;
using Data::Collections::GameSettings::IsAdPause;
namespace LevelSettings = Data::Collections::LevelSettings;

// How long a player who asked for a reward waits for an advertisement to load.
constexpr float RewardTimeoutSeconds = 5;

struct Loaders {
    BannerLoader banner{"27504", ADPosition::Bottom};
    RewardLoader reward{"27506", true};
    InterstitialLoader interstitial{"27505", true};
};

Loaders& GetLoaders() {
    // Built on first use and never destroyed, so a late callback cannot meet loaders that are
    // already gone.
    static auto& loaders = *new Loaders;
    return loaders;
}

void StartLoading() {
    constexpr auto Scene = "open_app";
    GetLoaders().banner.Load(Scene);
    GetLoaders().interstitial.Load(Scene);
    GetLoaders().reward.Load(Scene);
}

// Puts the cover up before an interstitial. What it returns holds the advertisement back until then.
std::shared_ptr<VMSyncContextAwaiter> BeforeInterstitial(bool hasAd, const Action& action) {
    if (!hasAd) {
        // The caller goes on right away and no cover is put up. OnInterstitialResult relies on
        // that to avoid running the action a second time.
        action();
        return nullptr;
    }
    const auto covered = std::make_shared<VMSyncContextAwaiter>();
    // The awaiter is shared with the callback, so it stays alive until the cover reports that it
    // is up. The action is not run here but when the cover comes down.
    UIManager::Instance().AdLoading(true, [covered] { covered->NotifyCompletion(); });
    return covered;
}

}  // namespace

void AndroidAdTool::Initialize() {
    auto& mediation = OrbelleMediation::Instance();
    // Once the mediation has been initialised, a further call neither initialises it nor loads
    // again.
    if (mediation.IsInitialSucceed()) return;
    mediation.SetDebugMode(mediation.TestModeOrNot());
    // The callback ignores its argument, so loading starts whatever outcome it is given.
    mediation.InitializeAsync([](const auto&) { StartLoading(); });
}

void AndroidAdTool::ShowBanner(const std::string& scene) {
    // With the limit at 5, the banner first appears when MaxNormalLevel() is 4. It goes by the
    // highest level, so replaying an early one does not take the banner away.
    if (LevelSettings::MaxNormalLevel() + 1 >= BannerLevelLimit) GetLoaders().banner.ShowBanner(scene);
}

void AndroidAdTool::HideBanner() {
    GetLoaders().banner.HideBanner();
}

void AndroidAdTool::RewardWrapper(const std::string& scene, Action rewardAction, Action cancelAction) {
    // Turns away a request made from inside the steps below, before it can change the flags or the
    // cover.
    if (_isShowingRewardAD) return;
    LogUtils::AdLog(fmt::format("尝试在{}场景调起激励广告", scene));
    RewardAdPlaying = _isShowingRewardAD = IsAdPause = true;
    AdManager::HideBanner();
    UIManager::Instance().AdLoading(true);

    // Captures copies of both actions, since the result may come after this method has returned
    // and its parameters are gone.
    const auto onResult = [=, this](RewardLoader::TriggerResult result) {
        LogUtils::AdLog(fmt::format("广告播放结果为-{}", EnumName(result)));
        OnRewardResult(result == RewardLoader::TriggerResult::ShowAndRewarded, rewardAction, cancelAction);
    };
    GetLoaders().reward.TriggerWithProgress(scene, RewardTimeoutSeconds, {}, {this, onResult});
    // Cleared when the loader's call returns, not when the result arrives. RewardAdPlaying is the
    // flag that lasts until OnRewardResult.
    _isShowingRewardAD = false;
}

void AndroidAdTool::OnRewardResult(bool rewarded, const Action& rewardAction, const Action& cancelAction) {
    // The cover goes and the banner returns before either action runs, so the action finds the
    // screen restored. ShowBanner checks the level limit again.
    UIManager::Instance().AdLoading(false);
    AdManager::ShowBanner("");
    RewardAdPlaying = false;
    if (rewarded) return rewardAction();

    cancelAction();
    UIManager::Instance().Toast(LocaleUtil::GetLocalText("Toast_NoAd").value_or(""));
    IsAdPause = false;
}

void AndroidAdTool::InterstitialWrapper(const std::string& scene, Action action) {
    // With a limit of 5, a CurrentNormalLevel() of 3 returns here and 4 goes on. Both early
    // returns come before the counters and IsAdPause are touched, so they leave nothing to undo.
    if (LevelSettings::CurrentNormalLevel() + 1 < InterstitialLevelLimit) {
        LogUtils::AdLog("return because level index");
        return action();
    }
    if (!CanPlayInterRecentAd()) {
        LogUtils::AdLog("return because inter recent");
        return action();
    }

    // Counts requests, including those for which the loader turns out to have no advertisement.
    ++InterstitialAdTimes;
    InterstitialAdPlaying = IsAdPause = true;
    const auto onResult = [this, action](InterstitialLoader::TriggerResult result) {
        LogUtils::AdLog(fmt::format("[Mediation]Interstitial Trigger State:{}", EnumName(result)));
        OnInterstitialResult(result == InterstitialLoader::TriggerResult::Success, action);
    };
    GetLoaders().interstitial.Trigger(scene, {this, onResult},
                                      [action](bool hasAd) { return BeforeInterstitial(hasAd, action); });
}

void AndroidAdTool::OnInterstitialResult(bool shown, const Action& action) {
    // Logged before the increase, so the number leaves out the advertisement that has just been
    // shown.
    LogUtils::AdLog(fmt::format("[Mediation]InterstitialShowTimes{}", InterstitialShowTimes));
    if (shown) {
        ++InterstitialShowTimes;
        // Only a shown advertisement starts the pause. After a failure the next occasion may try
        // again at once.
        OnResetInterRecentAd();
    } else {
        IsAdPause = false;
    }
    // Without a cover there was no advertisement, and the action has run already.
    if (UIManager::Instance().HasAdLoading()) UIManager::Instance().AdLoading(false, action);
    InterstitialAdPlaying = false;
}

}  // namespace Quillmere::Scripts
