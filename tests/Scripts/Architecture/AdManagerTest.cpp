/*
 * Checks when ads may be asked for and what callers get when none is ready. The fixture starts the
 * game offline, triggers an interstitial and compares the tool's request counter before and after,
 * which shows whether the level, time and debug gates let it through. Callbacks are counted as
 * well, because the game must go on whether or not a request went out.
 */
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Ads/AndroidAdTool.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Support/Support.h"
#include "drive/Driver.h"

namespace Quillmere::Scripts {
namespace {

using Data::Collections::GameSettings::IsAdPause;
using Data::Collections::LevelSettings::SetCurrentNormalLevel;

// Offline, so that no advertisement is ever ready.
class AdsOffline : public testing::Test {
protected:
    AndroidAdTool& Tool() { return dynamic_cast<AndroidAdTool&>(*AdManager::AdTool); }

    // Whether the request got past the gates. It must go on exactly once either way.
    bool AskForInterstitial() {
        const int asked = Tool().InterstitialAdTimes;
        int continued = 0;
        AdManager::InterstitialTrigger("win", [&] { ++continued; });
        game.Wait(2);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(IsAdPause);
        return Tool().InterstitialAdTimes > asked;
    }

    Drive::Driver game{{}, R"({"online": false})"};
};

TEST_F(AdsOffline, InterstitialsBeginAtTheFifthLevelAndAreForecastFromTheSixth) {
    // Indexes start at 0, so 4 is the fifth level: a request goes out there, though CanPlayInter
    // says no until index 5.
    for (const auto& [index, asked, forecast] : {std::tuple{3, false, false}, {4, true, false}, {5, true, true}}) {
        SetCurrentNormalLevel(index);
        EXPECT_EQ(AskForInterstitial(), asked) << index;
        EXPECT_EQ(AdManager::CanPlayInter(), forecast) << index;
    }
    EXPECT_EQ(Tool().InterstitialShowTimes, 0);
}

TEST_F(AdsOffline, InterstitialsKeepAMinuteApart) {
    SetCurrentNormalLevel(9);
    Tool().OnResetInterRecentAd();
    game.Wait(59);
    // The helper itself waits 2 seconds. The first request comes at 59 and is refused, the second
    // at 61 and passes, so a refusal does not restart the minute.
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdsOffline, ARewardWithoutAnAdIsCancelledAndLeavesNoCoverBehind) {
    std::string outcome;
    AdManager::TriggerReward("hint", [&] { outcome += "reward"; }, [&] { outcome += "cancel"; });
    game.WaitForText("Ads not ready");
    game.Wait(2);
    EXPECT_EQ(outcome, "cancel");
    EXPECT_FALSE(IsAdPause);
    EXPECT_FALSE(UIManager::Instance().HasAdLoading());

    // A cancelled reward must not hold back the next interstitial.
    SetCurrentNormalLevel(9);
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdsOffline, TheDebugSwitchGrantsRewardsAndSkipsInterstitials) {
    AdManager::DebugNoAd = true;
    SetCurrentNormalLevel(9);
    EXPECT_FALSE(AskForInterstitial());
    bool rewarded = false;
    AdManager::TriggerReward("undo", [&] { rewarded = true; }, {});
    // Checked without a wait, because the reward is granted inside the call.
    EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace Quillmere::Scripts
