/*
 * Plays the debugger's simulated ads by a script and compares what listeners hear, and at which
 * second, with lists written beforehand. Serve hands the mediation a controller with a single
 * unit, Load takes an ad through it, Show subscribes and displays it, and Press works the buttons
 * of the page. MakeClient goes below the mediation to one client, where the bidding can be heard
 * as well. Both routes write through Note into one list, which Heard empties after letting time
 * run, so the times in an expectation count from the latest Show or Heard.
 */
#include "Engine/Core/Application.h"
#include "Engine/UI/RectTransform.h"
#include "VeltraMediation/Components.h"
#include "VeltraMediation/Core/Debugger/MediationDebugger.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Core/Styles/Client/TimesClients.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace Testing::Sdk {
namespace {

using Engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Succeeds at each stage. A bidding client tells its bid after 1 second and its load 2 seconds
// later, at 3; one without bidding loads at 2. The two prices differ on purpose: 2.5 is what a
// loaded ad reports, so a test can tell it from the 1.
constexpr MediumExtras Sound{.ecpm = 1,
                             .biddingLoadTime = 1,
                             .biddingMonitorSuccess = true,
                             .loadTime = 2,
                             .monitorSuccess = true,
                             .returnECpm = 2.5,
                             .showSuccess = true};

class SimulatedAds : public testing::Test {
protected:
    // Start-up is awaited here, so a test begins with an initialized SDK and the monitor mode
    // already switched. Time has passed by then, which is why times must not be counted from zero.
    void SetUp() override {
        Engine::Application::Info().identifier = "org.example.game.test";
        VeltraMediation::RegisterComponents();
        InstallDevice();
        Await(Initialize());
        MediationDebugger::ChangeAdMonitorMode(AdMonitorMode::PrefabAd);
    }
    // A simulated ad has to get by without the calls that ClientCalls() records; a single one,
    // even during SetUp, fails the test.
    void TearDown() override { EXPECT_THAT(ClientCalls(), IsEmpty()); }

    void Serve(Platform network, MediumExtras script = Sound) {
        // The lambda is called when a load asks for its controller, after Serve has returned, so
        // it holds copies of the network and the script. It answers whichever placement is asked
        // for and uses that id for the unit too.
        Facade().ApiImpl().TestMediationControllerProvider = [=](const std::string& id) {
            return MediationController{.app_placement_id = id,
                                       .concurrent = ConcurrentMode::Parallel,
                                       .ad = {{.platform_id = network, .placement_id = id, .extra_data = script}}};
        };
    }

    // A client of its own, whose load the test hears.
    std::shared_ptr<BaseAdClient> MakeClient(Platform network, MediumExtras script) {
        const auto client = std::make_shared<TimesFullScreenClient>();
        client->OnInit({ADStyle::Reward, network});
        // The name "unit" given here is the one that LoadAd, IsReady and the notify calls must use
        // afterwards.
        client->GetProxyClient()->ConfigParams({ADStyle::Reward, "home", "reward"},
                                               {nullptr, "unit", {.extra_data = script}});
        // The handlers capture the fixture and not the client. A client captured by its own
        // handlers would keep itself alive, and the dropped client in ALoadFollowsItsScript could
        // not be tested.
        client->OnAdBiddingSuccessEvent += [this](auto) { Note("bid"); };
        client->OnAdBiddingFailureEvent += [this](auto) { Note("no bid"); };
        client->OnAdLoadedEvent += [this](auto) { Note("loaded"); };
        client->OnAdFailedToLoadEvent += [this](ErrorClient error) { Note(error->GetMessage()); };
        return client;
    }

    // Subscribes before it shows, since some notices come at second 0. The clock is reset just
    // before the call, so the time spent loading does not count.
    template <class Ad>
    void Show(Ad& ad) {
        auto& events = ad.Content();
        events.OnAdImpressionEvent += [this] { Note("impression"); };
        events.OnAdClickedEvent += [this] { Note("click"); };
        events.OnAdPaidEvent += [this](const AdValue& value, auto&) { Note(fmt::format("paid {}", value.Value)); };
        // Goes by the static type, so a banner must come from Load<IBannerAd> to get here. The
        // branch not taken is discarded at compile time, which lets the two kinds of ad offer
        // different events.
        if constexpr (std::same_as<Ad, IBannerAd>) {
            events.OnAdDetailOpenedEvent += [this] { Note("opened"); };
            events.OnAdDetailClosedEvent += [this] { Note("closed"); };
        } else {
            events.OnUserEarnedRewardEvent += [this](auto&) { Note("reward"); };
            events.OnAdClosedEvent += [this] { Note("closed"); };
            events.OnAdFailedToShowEvent += [this](ErrorClient error) { Note(error->GetMessage()); };
        }
        _start = Engine::Time::Now();
        ad.Show("home");
    }

    // What has been heard by the end of that many more seconds, each with its time to the nearest second.
    std::vector<std::string> Heard(double seconds = 10) {
        // Time runs first, then the clock is reset and the list handed over. A notice 2 seconds
        // after one call returns is therefore "2 ..." in the next, however long the first one
        // lasted. Heard(0) serves to drop old notices and start counting.
        RunSeconds(seconds);
        _start = Engine::Time::Now();
        return std::exchange(_heard, {});
    }

private:
    void Note(const std::string& what) {
        // Rounding hides the frame on which a notice falls: one at 3.02 seconds reads "3".
        _heard.push_back(fmt::format("{:.0f} {}", Engine::Time::Now() - _start, what));
    }

    std::vector<std::string> _heard;
    // Stays 0 until Show or Heard sets it, so a test that loads a client without showing an ad
    // calls Heard(0) first.
    double _start = 0;
};

// Admob has no bidding stage: it loads at 2 although its script refuses the bid. Facebook bids at
// 1 and loads at 1 + 2 = 3. A refused bid gives two notices in the same second, the lost bid and
// the failed load, and the load time is not waited for.
TEST_F(SimulatedAds, ALoadFollowsItsScript) {
    const struct {
        Platform network;
        bool bids, fills;
        std::vector<std::string> heard;
    } cases[] = {
        {Platform::Admob, false, true, {"2 loaded"}},
        {Platform::Admob, true, false, {"2 Monitor loadSuccess : false"}},
        {Platform::Facebook, true, true, {"1 bid", "3 loaded"}},
        {Platform::Facebook, false, true, {"1 no bid", "1 Monitor biddingMonitorSuccess : false"}},
    };
    Heard(0);
    for (const auto& [network, bids, fills, heard] : cases) {
        const auto client = MakeClient(
            network, {.biddingLoadTime = 1, .biddingMonitorSuccess = bids, .loadTime = 2, .monitorSuccess = fills});
        client->LoadAd("unit");
        EXPECT_EQ(Heard(), heard);
        // The last notice decides: "3 loaded" means ready, while a failure message in last place
        // means not ready.
        EXPECT_EQ(client->IsReady("unit"), heard.back().ends_with("loaded"));
    }

    const LogCapture log;
    // The only reference dies at the end of this statement, while the bid is due a second later.
    // The pending load must then end quietly, with neither a notice nor a logged exception.
    MakeClient(Platform::Facebook, Sound)->LoadAd("unit");
    EXPECT_THAT(Heard(), IsEmpty()) << "The client was dropped.";
    EXPECT_THAT(log.Lines(Engine::LogType::Exception), IsEmpty());

    // With the mode None the script no longer matters: even an empty one brings a bid at once and
    // a load about a second later. The mode is changed after the client was configured but before
    // it loads.
    const auto client = MakeClient(Platform::Facebook, {});
    MediationDebugger::ChangeAdMonitorMode(AdMonitorMode::None);
    client->LoadAd("unit");
    EXPECT_THAT(Heard(), ElementsAre("0 bid", "1 loaded"));
}

// Under interception the load stops after the bid, and the rest of the ten seconds stays silent
// although the script would fill at 3. The script's 2 seconds of loading start only with the
// notification, hence "2 loaded" counted from there; a refusal fails at once.
TEST_F(SimulatedAds, AnInterceptedBidWaitsToBeTold) {
    for (const bool wanted : {true, false}) {
        Heard(0);
        const auto client = MakeClient(Platform::Facebook, Sound);
        client->SetInterceptAdCreativeRequest("unit", true);
        client->LoadAd("unit");
        EXPECT_THAT(Heard(), ElementsAre("1 bid"));
        wanted ? client->NotifyLoadAdCreative("unit") : client->NotifyNotLoadAdCreative("unit");
        EXPECT_THAT(Heard(), ElementsAre(wanted ? "2 loaded" : "0 Monitor NotifyNotLoadAdCreative"));
    }
}

// The impression comes at 4 and the payment at 7, as 1000 times the ad's value: 2.5 becomes 2500.
// Facebook gives no payment notice and rewards along with the impression; Admob rewards along with
// the payment, and an interstitial does not reward.
TEST_F(SimulatedAds, APageCountsDownToEachNotice) {
    const struct {
        Platform network;
        ADStyle style;
        std::vector<std::string> heard;
    } cases[] = {
        {Platform::Applovin, ADStyle::Interstitial, {"4 impression", "7 paid 2500"}},
        {Platform::Applovin, ADStyle::Interstitial, {"4 impression", "7 paid 2500"}},  // The shared client again.
        {Platform::Admob, ADStyle::Reward, {"4 impression", "7 paid 2500", "7 reward"}},
        {Platform::Facebook, ADStyle::Reward, {"4 impression", "4 reward"}},
    };
    for (const auto& [network, style, heard] : cases) {
        Serve(network);
        const auto ad = Load(style);
        EXPECT_EQ(ad->GetValue(), 2.5);
        Show(*ad);
        // Show itself uses up the readiness, before another frame has run.
        EXPECT_FALSE(ad->IsReady());
        EXPECT_EQ(Heard(), heard);
        // The page outlasts its countdown. Ten seconds later it still takes a click, which does
        // not close it, and then the close button.
        Press("triggerClickButton");
        Press("closeButton");
        EXPECT_THAT(Heard(), ElementsAre("0 click", "0 closed"));
    }
}

TEST_F(SimulatedAds, AShowFailsByScriptOrByButton) {
    // The script lets the load succeed but leaves showSuccess out, so the failure comes from Show
    // and not from Load.
    Serve(Platform::Admob, {.monitorSuccess = true});
    Show(*Load(ADStyle::Reward));
    EXPECT_THAT(Heard(), ElementsAre("0 Monitor showSuccess : false"));

    Serve(Platform::Admob);
    Show(*Load(ADStyle::Reward));
    Press("triggerFailToShowButton");
    EXPECT_THAT(Heard(), ElementsAre("0 Monitor click fail to show"));
    // Failing by the button must also take the page off the screen.
    EXPECT_FALSE(GameObject::Find("FullScreenPage(Clone)"));
}

TEST_F(SimulatedAds, ABannerPaysAtOnceAndLeavesNoPageBehind) {
    // Two frames pass before counting, so that a page destroyed just before has time to leave the
    // roots.
    const auto pages = [] {
        RunFrames(2);
        return std::ranges::count(GameObject::Roots(), "BannerView(Clone)", &GameObject::name);
    };
    Serve(Platform::Admob);
    const auto ad = Load<IBannerAd>(ADStyle::Banner);
    Show(*ad);
    EXPECT_THAT(Heard(), ElementsAre("0 impression", "0 paid 2500"));
    Press("BannerView");
    EXPECT_THAT(Heard(), ElementsAre("0 click", "1 opened"));
    Press("BannerDetailPage/Button");
    EXPECT_THAT(Heard(), ElementsAre("0 closed"));
    // Hide is enough to make the view unfindable; the root object must be gone only after Destroy.
    ad->Hide();
    EXPECT_FALSE(GameObject::Find("BannerView"));
    ad->Destroy();
    EXPECT_EQ(pages(), 0);

    // A banner that loads but may not show reports this in the log, and no half-built page may
    // stay behind.
    Serve(Platform::Admob, {.monitorSuccess = true});
    const LogCapture log;
    Load<IBannerAd>(ADStyle::Banner)->Show("home");
    EXPECT_TRUE(log.Contains("Banner ShowSuccess must be true"));
    EXPECT_EQ(pages(), 0);

    // The test neither hides nor destroys these three banners, yet one page must remain and not
    // three.
    Serve(Platform::Applovin);
    for (int i = 0; i < 3; ++i) Load<IBannerAd>(ADStyle::Banner)->Show("home");
    EXPECT_EQ(pages(), 1);
}

TEST_F(SimulatedAds, ABannerKeepsItsMargins) {
    Serve(Platform::Admob);
    PluginManagerHelper::SetVerticalMargins(ADSize::MediumRectangle, 10, 30);
    const auto dp = [](float length) { return Utils::Dp2CanvasDimension(length, Facade().IsPadDevice()); };
    // The expected y is that of the banner's lower edge, measured from the anchor. With margins of
    // 10 above and 30 below and a height of 250, this gives in dp -10 - 250 = -260 at the top, 30
    // - 10 - 125 = -105 in the centre and 30 at the bottom.
    const std::tuple<ADPosition, float, float> cases[] = {{ADPosition::Top, 1, -dp(10) - dp(250)},
                                                          {ADPosition::Center, 0.5, dp(30) - dp(10) - dp(250) / 2},
                                                          {ADPosition::Bottom, 0, dp(30)}};
    for (const auto& [position, anchor, y] : cases) {
        std::shared_ptr<IMediationAd> ad;
        Facade().LoadBanner("home", "banner", ADSize::MediumRectangle, position,
                            [&](const SessionResult& result) { ad = result.GetResult(); });
        // The callback fills the ad in on a later frame, so frames must run until it is there.
        ASSERT_TRUE(RunUntil([&] { return ad != nullptr; }));
        ad->Show("home");
        const auto& rect = GameObject::Find("BannerView")->Require<Engine::RectTransform>();
        EXPECT_EQ(rect.Anchors().min.y, anchor);
        EXPECT_NEAR(rect.AnchoredPosition().y, y, 0.01);
        EXPECT_EQ(rect.Size(), Engine::Vec2(dp(300), dp(250)));
        // The old banner has to be gone before the next round, or Find("BannerView") could return
        // it instead of the new one.
        ad->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Testing::Sdk
