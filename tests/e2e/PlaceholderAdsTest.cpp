// The stand-ins' screens as a player meets them, shown through the mediation facade.
#include "Engine/Core/Application.h"
#include "SdkAds.h"

namespace {

using namespace VeltraMediation::Core;

// Loads an advertisement of one style and shows it, after which the tests watch what the player
// can see and press. Start must come first.
class PlaceholderAds : public Testing::SdkAds {
protected:
    void LoadAndShow(ADStyle style) {
        Load(style);
        ad->Show("home");
    }
};

TEST_F(PlaceholderAds, ABannerKeepsToTheBottomAndOpensItsDetailPage) {
    Start();
    LoadAndShow(ADStyle::Banner);
    // The banner's centre lies 25 units above the bottom edge, scaled here by 540 / 411, which
    // gives about 927 of 960 pixels. On the tablet the scale is 1, which gives 999 of 1024.
    EXPECT_NEAR(game->WaitForButton("safe/banner").y, 960 - 25 * 540 / 411.0, 2);
    ExpectCleanScreen("banner");
    game->Resize({768, 1024});
    EXPECT_NEAR(game->WaitForButton("safe/banner").y, 1024 - 25, 2);
    ExpectCleanScreen("tablet");

    int detailsClosed = 0;
    // The cast to a reference throws if the loaded advertisement is of another style.
    dynamic_cast<IBannerAd&>(*ad).Content().OnAdDetailClosedEvent += [&] { ++detailsClosed; };
    game->Click("safe/banner");
    game->Click("safe/close");
    game->WaitUntil([&] { return detailsClosed == 1; });
    ad->Hide();
    EXPECT_FALSE(game->Look().FindButton("safe/banner"));
}

TEST_F(PlaceholderAds, AnInterstitialBlocksTheGameAndClosesAfterTwoSeconds) {
    Start();
    LoadAndShow(ADStyle::Interstitial);
    game->Wait(1.9);
    EXPECT_EQ(game->Look().ad, "interstitial");
    EXPECT_THAT(game->Look().buttons, testing::IsEmpty());
    ExpectCleanScreen("interstitial");
    // Brings the time on screen to the full two seconds, when the close button becomes the only
    // one in reach.
    game->Wait(0.1);
    EXPECT_THAT(game->Look().buttons, testing::SizeIs(1));
    game->Click("safe/close");
    EXPECT_EQ(game->Look().ad, std::nullopt);
    EXPECT_FALSE(Engine::Application::IsPaused());
}

TEST_F(PlaceholderAds, ARewardedAdPaysAfterFiveSecondsOnScreen) {
    // Consent is required here, so the form has to be answered before an advertisement is loaded.
    Start({}, R"({"consent": {"required": true}})");
    game->WaitForButton("accept");
    ExpectCleanScreen("consent");
    game->Click("accept");

    LoadAndShow(ADStyle::Reward);
    bool rewarded = false;
    dynamic_cast<IFullScreenAd&>(*ad).Content().OnUserEarnedRewardEvent += [&](const Reward&) { rewarded = true; };
    game->Pause();
    // A minute in the background must not count. If it did, the reward would already be there at
    // 4.8 seconds after the return.
    game->Wait(60);
    game->Resume();
    game->Wait(4.8);
    EXPECT_EQ(game->Look().ad, "reward");
    EXPECT_FALSE(rewarded);
    ExpectCleanScreen("reward");
    game->Wait(0.3);
    // The reward comes at five seconds by itself, before the player closes the screen.
    EXPECT_TRUE(rewarded);
    game->Click("safe/close");

    OrbelleMediation::ShowUmpPrivacyOptionsForm();
    game->WaitForText("Privacy options");
    ExpectCleanScreen("options");
    game->Click("refuse");
    EXPECT_EQ(game->Outbox("ads").back()["accepted"], false);
}

}  // namespace
