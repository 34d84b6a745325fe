// The ad monitor as docs/ad-monitor.md has a developer use it, with the sample file.
#include "SdkAds.h"

namespace {

using namespace VeltraMediation::Core;

// Starts the game with the ad monitor on, and checks after each test that no ad client was called.
class AdMonitor : public Testing::SdkAds {
protected:
    void SetUp() override {
        Testing::RunEarlierProcess([this] {
            Start();
            // Sent in an earlier run because the mode is stored and applies from the next start.
            // The game is then closed before that process ends.
            game->Command("vm://cmd/change_ad_monitor_mode?type=1");
            game.reset();
        });
        // Must be in the data folder before the start below, which is the one that the tests use.
        std::filesystem::copy(Engine::Path(DOCS_FOLDER) / "_monitor_config_m.json", Testing::DataFolder());
        Start();
    }

    void TearDown() override {
        for (const auto& line : game->Outbox("ads"))
            EXPECT_THAT(line.value("call", ""), testing::Not(testing::HasSubstr("Client")));
    }

    void Start() {
        App::Options options;
        options.package = "org.example.game.test";
        SdkAds::Start(options);
        game->WaitUntil([] { return sdk().IsInitialSucceed(); });
    }
};

TEST_F(AdMonitor, ARewardedPagePaysOnlyWhenWatchedToTheEnd) {
    int rewards = 0;
    std::vector<std::int64_t> broadcasts;
    sdk().OnAdRevenuePaidEvent += [&](const AdRevenuePaidInfo& info) { broadcasts.push_back(info.AdValue.Value); };
    const auto show = [&] {
        const double start = Engine::Time::Now();
        Load(ADStyle::Reward);
        // A load in the monitor takes about two seconds, not no time at all.
        EXPECT_NEAR(Engine::Time::Now() - start, 2, 0.2);
        dynamic_cast<IFullScreenAd&>(*ad).Content().OnUserEarnedRewardEvent += [&](const Reward&) { ++rewards; };
        ad->Show("home");
    };

    show();
    game->Wait(5);
    EXPECT_TRUE(game->Look().HasText("激励视频广告\n广告平台：Admob\n广告单元：" + ad->AdParam()->ReqSdkUnitId));
    EXPECT_THAT(game->Look().buttons, testing::SizeIs(3));
    ExpectCleanScreen();
    // Closed after five seconds, before the page has run to its end, so no reward is due.
    game->Click("closeButton");
    game->Wait(5);
    EXPECT_EQ(rewards, 0);

    show();
    // Brackets the moment of the reward between 6.9 and 7.2 seconds of showing.
    game->Wait(6.9);
    EXPECT_EQ(rewards, 0);
    game->Wait(0.3);
    EXPECT_EQ(rewards, 1);
    // Two pages were shown, but there is a single paid broadcast.
    EXPECT_THAT(broadcasts, testing::ElementsAre(100'000));
    EXPECT_TRUE(game->Look().HasText("点击右上角关闭"));

    game->Click("closeButton");
    Load(ADStyle::Interstitial);
    // The rewarded page named Admob, so the formats have different platforms in the sample file.
    EXPECT_EQ(ad->AdParam()->Platform(), Platform::Facebook);
}

TEST_F(AdMonitor, ABannersDetailPageCannotBeClosedWhileItOpens) {
    Load(ADStyle::Banner);
    ad->Show("home");
    // 25 scaled by 540/411 is about 33, so the button is expected near y 927, give or take 2.
    EXPECT_NEAR(game->WaitForButton("BannerView").y, 960 - 25 * 540 / 411.0, 2);
    ExpectCleanScreen();
    game->Click("BannerView");
    // While the page opens there is no button at all, so a second click cannot close it. The close
    // button is there 0.6 seconds later.
    EXPECT_THAT(game->Look().buttons, testing::IsEmpty());
    game->Wait(0.6);
    EXPECT_THAT(game->Look().buttons, testing::SizeIs(1));
    ExpectCleanScreen();
    game->Click("BannerDetailPage/Button");
    // Closing the page brings the banner back.
    game->WaitForButton("BannerView");
}

}  // namespace
