#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"
#include "VeltraMediation/Core/Logic/ControllerLogic.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"
#include "VeltraMediation/Core/Styles/Transformers.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Platforms/PlatformClient.h"

namespace Testing::Sdk {
namespace {

using Engine::EnumName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What the facade and the followed ads report, in order.
class Story {
public:
    // The facade's events cover ads that nobody follows, so they are hooked once here. A missing
    // placement name is written as "-".
    Story() {
        Facade().UacEvent += [this](ADStyle style, int network, const AdValue& value) {
            Add(fmt::format("uac {} {} {}", EnumName(style), network, value.Value));
        };
        Facade().OnAdRevenuePaidEvent += [this](const AdRevenuePaidInfo& info) {
            Add(fmt::format("revenue {} {} {}", EnumName(info.PlatformId), info.UnitId,
                            info.PlacementName.value_or("-")));
        };
    }

    void Follow(IFullScreenAd& ad) {
        FollowContent(ad);
        ad.Content().OnUserEarnedRewardEvent += [this](const Reward&) { Add("reward"); };
        ad.Content().OnAdFailedToShowEvent += [this](ErrorClient error) { Add("failed " + error->ToString()); };
        // A close that arrives while the application is still paused gets its own text, so the
        // exact lists below would fail on it.
        ad.Content().OnAdClosedEvent +=
            [this] { Add(Engine::Application::IsPaused() ? "closed while paused" : "closed"); };
    }
    // Holds the events that banners share with full-screen ads. Following the same ad twice would
    // double its lines.
    void FollowContent(IMediationAd& ad) {
        ad.Content().OnAdImpressionEvent += [this] { Add("impression"); };
        ad.Content().OnAdPaidEvent +=
            [this](const AdValue& value, const auto&) { Add(fmt::format("paid {}", value.Value)); };
    }

    // Empties the list, so each expectation sees only what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    void Add(std::string line) {
        // The list has no lock, which is sound only as long as events arrive on the main thread.
        EXPECT_TRUE(Engine::SyncContext::IsMainThread());
        _lines.push_back(std::move(line));
    }

    std::vector<std::string> _lines;
};

// The default time is just long enough for a rewarded ad to pay out its reward; 3 seconds is not.
// Press then waits for the close button to become active.
void Watch(IFullScreenAd& ad, double seconds = 5.1) {
    ad.Show("win");
    RunSeconds(seconds);
    Press("safe/close");
}

// Bypasses the facade, so nothing picks a winner or marks the ad as a result. The request is
// returned unstarted, which leaves the caller time to attach handlers. Throws NotSupported for a
// style that is not full-screen.
std::shared_ptr<IRequest> MakeRequest(ADStyle style, Platform network, const std::string& unitId) {
    const auto unit = std::make_shared<AdParameter>(PlatformExtension::GetPlatformClient(network), unitId,
                                                    PlatformMedium{.platform_id = network, .placement_id = unitId});
    return FullScreenRequestTransformer(std::make_shared<RequestParameter>(style, "home", "any")).ToRequest(unit, {});
}

TEST(LoadedAd, AnApplovinInterstitialIsShownPaidAndDestroyedOnce) {
    Start(Platform::Applovin, R"({"ads": {"default": {"paid": 1500, "revenue": 1.5, "show": "Twice"}}})");
    const auto ad = Load(ADStyle::Interstitial);
    EXPECT_EQ(ad->GetDispatchSource(), DispatchSource::Result);

    std::optional<AdInfo> winner;
    Facade().OnWinnerAdLoadedEvent += [&](const AdInfo& info) { winner = info; };
    OrbelleMediation::InvokeWinnerAdLoaded(*ad);
    EXPECT_EQ(winner.value().AdValue, (AdValue{1500, "USD"}));
    EXPECT_EQ(winner->NetworkId, 22);

    Story story;
    story.Follow(*ad);
    // Has to be called before the ad is shown, since it reports the return of focus after the
    // showing.
    FocusAnalysisUtils::SendEventWhenFocusAfterShowAd(*ad);
    Watch(*ad);
    // The ad is closed by now. Even with this extra call the list below holds a single
    // Client_Destroy, and although the close is heard twice, the impression and the payment are
    // not.
    ad->Dispose();
    EXPECT_THAT(story.Take(), ElementsAre("impression", "paid 1500", "uac Interstitial 22 1500",
                                          "revenue Applovin interstitial win", "closed", "closed"));
    // The parameters are sent when the ad is shown, not when it is loaded, because the scene name
    // is known only then. With no local parameters attached, the custom data is null.
    EXPECT_THAT(ClientCalls(),
                ElementsAre("Platform_CreateClient", "Client_Load", R"(Client_SetExtraParameter max_show_scene="win")",
                            "Client_SetExtraParameter max_custom_data=null", "Client_Show", "Client_Destroy"));
    EXPECT_THAT(EventTexts("firebase", "lib_ad_game_focused"),
                ElementsAre(R"({"ad_style":1,"switch_to_ad_activity":"True"})"));
    EXPECT_FALSE(ad->IsReady());

    // An interstitial gets a new client for each load, unlike the rewarded ads in the next test.
    const auto next = Load(ADStyle::Interstitial);
    const auto created = Lines("ads", "Platform_CreateClient");
    EXPECT_NE(created.at(0)["handle"], created.at(1)["handle"]);
}

TEST(LoadedAd, ApplovinRewardedAdsShareOneClientAndOneMarkPerFill) {
    Start(Platform::Applovin);
    Story story;
    const auto first = Load(ADStyle::Reward);
    // The mark of a winner cannot be taken back: setting Unknown leaves Result in place.
    first->SetDispatchSource(DispatchSource::Unknown);
    EXPECT_EQ(first->GetDispatchSource(), DispatchSource::Result);
    // Must come before the showing, when the parameters are turned into the custom data. That data
    // is itself JSON text, hence the doubly escaped quotes in the expected call.
    ExtraLocalParams::AttachAd(first.get(), std::make_shared<ExtraLocalParams>("12"));
    story.Follow(*first);
    Watch(*first);
    EXPECT_THAT(story.Take(), ElementsAre("impression", "paid 10000", "uac Reward 22 10000",
                                          "revenue Applovin reward win", "reward", "closed"));
    EXPECT_THAT(ClientCalls(),
                testing::Contains(R"(Client_SetExtraParameter max_custom_data="{\"current_lid\":\"12\"}")"));

    // The next fill is no winner yet, the first ad hears nothing of it, and leaving early earns nothing.
    std::shared_ptr<IFullScreenAd> second;
    const auto request = MakeRequest(ADStyle::Reward, Platform::Applovin, "reward");
    request->OnAdLoadedEvent += [&](const auto& ad) { second = std::dynamic_pointer_cast<IFullScreenAd>(ad); };
    request->Start();
    ASSERT_TRUE(RunUntil([&] { return second != nullptr; }));
    EXPECT_EQ(second->GetDispatchSource(), DispatchSource::Unknown);
    // The first ad is still alive and tied to the same story, so an event that reached both would
    // show up twice.
    story.Follow(*second);
    Watch(*second, 3);
    // The client belongs to the unit and serves later fills, so destroying one ad must not send
    // Client_Destroy.
    second->Destroy();
    EXPECT_THAT(story.Take(), ElementsAre("impression", "paid 10000", "uac Reward 22 10000",
                                          "revenue Applovin reward win", "closed"));
    EXPECT_THAT(Lines("ads", "Platform_CreateClient"), SizeIs(1));
    EXPECT_THAT(Lines("ads", "Client_Destroy"), IsEmpty());
}

TEST(LoadedAd, AStoppedRequestFallsBackOnItsOwnUnitsFillOnly) {
    Start(Platform::Applovin, R"({"ads": {"units": {"cheap": {"revenue": 2}, "dear": {"revenue": 50}}}})");
    // Fills both units, the dear one last. A fallback that took the latest fill of any unit would
    // later report 50 for the cheap one instead of 2.
    for (const char* unit : {"cheap", "dear"}) {
        MakeRequest(ADStyle::Reward, Platform::Applovin, unit)->Start();
        RunSeconds(1);
    }
    // No frame runs between Start and Stop, so the new load cannot answer in time and a value can
    // only come from an earlier fill. The result stays -1 when no ad is reported.
    const auto valueWhenStopped = [](const char* unit) {
        double value = -1;
        const auto request = MakeRequest(ADStyle::Reward, Platform::Applovin, unit);
        request->OnAdLoadedEvent += [&](const auto& ad) { value = ad->GetValue(); };
        request->Start();
        request->Stop();
        return value;
    };
    EXPECT_EQ(valueWhenStopped("cheap"), 2);
    EXPECT_EQ(valueWhenStopped("never-filled"), -1);
}

TEST(LoadedAd, FacebookHoldsBackItsCreativeAndItsPaidNoticesAreDropped) {
    Start(Platform::Facebook);
    std::shared_ptr<IMediationAd> bid, fill;
    const auto request = MakeRequest(ADStyle::Interstitial, Platform::Facebook, "unit");
    request->OnAdBiddingSuccessEvent += [&](const auto& ad) { bid = ad; };
    request->OnAdLoadedEvent += [&](const auto& ad) { fill = ad; };
    // Has to be set before the start, or the creative would be fetched along with the bid.
    request->GetProxyClient()->SetInterceptAdCreativeRequest("unit", true);
    request->Start();
    RunSeconds(5);
    // Five seconds pass with a bid but no fill, so the creative really waits for the notice.
    ASSERT_TRUE(bid && !fill);
    EXPECT_TRUE(bid->IsInterceptAdCreativeRequest());

    // Gives up the test's own reference to the bid together with the notice, so the fill cannot
    // depend on the caller keeping it.
    std::exchange(bid, nullptr)->NotifyLoadAdCreative(RequestFacebookCreativeReason::AfterWaiting);
    ASSERT_TRUE(RunUntil([&] { return fill != nullptr; }));
    Story story;
    story.Follow(dynamic_cast<IFullScreenAd&>(*fill));
    Watch(dynamic_cast<IFullScreenAd&>(*fill));
    EXPECT_THAT(story.Take(), ElementsAre("impression", "closed"));

    Load(ADStyle::Reward);
    // An ad loaded through the facade has won its round, and the network is told so.
    EXPECT_EQ(Lines("ads", "Client_NotifyWinOrLoss").back()["win"], true);
}

TEST(LoadedAd, AClientLastsUntilItsLastEventAndNoLonger) {
    // Makes the close arrive ahead of the reward, so a client that ended at the close would lose
    // the reward.
    Start(Platform::Admob, R"({"ads": {"default": {"close": "BeforeReward"}}})");
    Story story;
    auto ad = Load(ADStyle::Reward);
    // This is the ecpm that Start puts into the controller, not the amount reported by the paid
    // event.
    EXPECT_EQ(ad->GetValue(), 1.25);
    // Held weakly, as a shared pointer here would keep alive the very object whose end is checked.
    const std::weak_ptr bridge = ad->GetRequest()->GetProxyClient();
    story.Follow(*ad);
    ad->Show("win");
    // Drops the test's reference while the ad is on screen; from here on the SDK alone has to keep
    // it until the reward arrives.
    ad = nullptr;
    RunSeconds(5.1);
    Press("safe/close");
    RunSeconds(1);
    EXPECT_THAT(story.Take(), ElementsAre("impression", "paid 10000", "uac Reward 50002 10000",
                                          "revenue Admob reward -", "closed", "reward"));
    EXPECT_TRUE(bridge.expired());

    // One that is dropped unshown is given back to the network.
    Load(ADStyle::Interstitial);
    RunSeconds(1);
    // One call is from the rewarded ad above and one from the interstitial.
    EXPECT_THAT(Lines("ads", "Client_Destroy"), SizeIs(2));
}

TEST(LoadedAd, FailuresArriveAsErrorsAndEndTheClient) {
    Start(Platform::Admob, R"({"ads": {"networks": {"Adx": {"createsClients": false}}, "units": {
        "interstitial": {"show": "Fail", "errorCode": 9, "errorMessage": "Broken"}, "empty": {"load": "Fail"}}}})");
    // Keeps the request alive while the answer arrives and returns its message; an empty string
    // would mean that no failure was reported.
    const auto errorOf = [](Platform network) {
        std::string error;
        const auto request = MakeRequest(ADStyle::Reward, network, "empty");
        request->OnAdFailToLoadEvent += [&](const ErrorClient& failure) { error = failure->GetMessage(); };
        request->Start();
        RunSeconds(1);
        return error;
    };
    // The three loads fail at different stages: the network has no ad, the network makes no
    // client, and the style is not available there at all. All of them come as events, whereas the
    // banner below throws before there is a request.
    EXPECT_EQ(errorOf(Platform::Admob), "No fill");
    EXPECT_EQ(errorOf(Platform::Adx), "ad client create failure");
    EXPECT_EQ(errorOf(Platform::Aps), "Reward Aps is not support.");
    EXPECT_THROW(MakeRequest(ADStyle::Banner, Platform::Admob, "unit"), NotSupported);

    Story story;
    // Loading works for this unit; only its showing is set to fail.
    const auto ad = Load(ADStyle::Interstitial);
    story.Follow(*ad);
    ad->Show("win");
    RunSeconds(1);
    // A second try after the failed one does nothing: there is still one error and one
    // Client_Show.
    ad->Show("again");
    EXPECT_THAT(story.Take(), ElementsAre("failed code: 9, message: Broken"));
    EXPECT_THAT(Lines("ads", "Client_Show"), SizeIs(1));
    // The failed showing must not leave the application counted as covered.
    EXPECT_FALSE(Engine::Foreground::CoveredBy());
}

TEST(LoadedAd, ItExpiresAtThirtyMinutes) {
    Start(Platform::Admob);
    const auto ad = Load(ADStyle::Interstitial);
    // Sets the clock to the given number of milliseconds after the ad was created. Thirty minutes
    // are 30 * 60 * 1000 = 1,800,000 ms, and the limit itself already counts as expired.
    const auto expiredAt = [&](std::int64_t age) {
        Engine::Clock::UseVirtual(Engine::Clock::UtcTime(std::chrono::milliseconds(ad->GetCreatedTime() + age)));
        return ad->Invalidate();
    };
    EXPECT_FALSE(expiredAt(1'799'999));
    EXPECT_TRUE(expiredAt(1'800'000));
}

TEST(LoadedAd, TestModeAsksForTestUnitsAndReportsRaisedRevenueUnderTheConfiguredOne) {
    // Set before the start, since the package name is what switches on test mode.
    Engine::Application::Info().identifier = "com.example.game.test";
    Start(Platform::Applovin);
    Story story;
    const auto banner = Load<IBannerAd>(ADStyle::Banner);
    // The network is asked for a 16-character test unit, while the revenue line below still names
    // the configured "banner".
    EXPECT_THAT(Lines("ads", "Client_Load").at(0)["unitId"].get<std::string>(), SizeIs(16));
    // Holds only for a whole number from 1 to 99.
    EXPECT_EQ(banner->GetValue(), std::clamp(std::floor(banner->GetValue()), 1.0, 99.0));
    story.FollowContent(*banner);
    banner->Show("home");
    banner->Hide();
    // Hiding and showing again adds no second impression or payment. The ad's own event carries
    // the network's 500, while the facade reports the raised 100000.
    banner->Show("level");
    RunSeconds(1);
    EXPECT_THAT(story.Take(),
                ElementsAre("impression", "paid 500", "uac Banner 22 100000", "revenue Applovin banner -"));

    // A banner that is no longer watched still earns when the network refreshes it.
    banner->Dispose();
    // The new banner is neither kept nor followed, so only the facade's two lines can appear.
    Load<IBannerAd>(ADStyle::Banner);
    RunSeconds(1);
    EXPECT_THAT(story.Take(), ElementsAre("uac Banner 22 100000", "revenue Applovin banner -"));
}

TEST(LoadedAd, ASingleBannerUnitThatWasNeverWatchedBroadcastsNothing) {
    Start(Platform::Applovin);
    Story story;
    // Builds the client by hand and reports a payment to it without a banner ever being loaded or
    // shown.
    const auto client = PlatformExtension::GetPlatformClient(Platform::Applovin)->CreateBannerClient();
    client->OnInit({ADStyle::Banner, Platform::Applovin});
    client->OnAdPaid("unit", 500, "USD", {});
    EXPECT_THAT(story.Take(), IsEmpty());
}

TEST(LoadSession, ReportsOneFailureWhenItsLogicThrows) {
    // Both overrides throw without touching the base class, which is why it can be given null
    // arguments.
    struct BrokenLogic : IControllerLogic {
        BrokenLogic() : IControllerLogic(nullptr, nullptr) {}
        void Start() override { throw std::runtime_error("start"); }
        void Stop() override { throw std::runtime_error("stop"); }
    };
    const auto session = std::make_shared<FullScreenSession>(std::make_shared<BrokenLogic>(), nullptr);
    std::vector<bool> results;
    session->OnSessionCallback += [&](const SessionResult& result) { results.push_back(result.Success()); };
    session->Open();
    // Closing throws as well, but the session has already reported its failure and must not do so
    // again.
    session->Close();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(session->Waiting());
    // The test holds the only reference left, so the session no longer keeps itself alive.
    EXPECT_EQ(session.use_count(), 1);
}

}  // namespace
}  // namespace Testing::Sdk
