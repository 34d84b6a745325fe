/*
 * Runs the banner, interstitial and reward loaders against a scripted ad SDK on virtual time, and
 * judges them mainly by the analytics events they send. A test calls Start with its script, then
 * UseUnits if the list of units matters, and only then makes a loader. RunSeconds lets loads,
 * retries and timeouts happen, and Press closes the ad page. Values and Waits boil the recorded
 * events down to short strings, so one comparison covers count, order and content.
 */
#include "Device/System.h"
#include "Engine/Core/Workers.h"
#include "VeltraMediation/Aider/BannerLoader.h"
#include "VeltraMediation/Aider/InterstitialLoader.h"
#include "VeltraMediation/Aider/RewardLoader.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Extension/AdAnalytics/AnalyticsEventHandler.h"

namespace VeltraMediation::Aider {
namespace {

using namespace Testing;
using namespace Testing::Sdk;
using testing::ElementsAre;
using enum RewardLoader::TriggerResult;

constexpr auto Close = "AdPage(Clone)/safe/close";

void UseUnits(ConcurrentMode mode, std::vector<PlatformMedium> units) {
    // Done before the lambda copies the list, so that each controller it hands out has the units
    // numbered. Every placement gets the same list.
    Extensions::InjectIndex(units);
    Facade().ApiImpl().TestMediationControllerProvider = [=](const std::string& placementId) {
        return MediationController{.app_placement_id = placementId, .concurrent = mode, .ad = units};
    };
}

PlatformMedium Unit(Platform platform, std::string id, float ecpm) {
    return {.platform_id = platform, .placement_id = std::move(id), .extra_data = {.ecpm = ecpm}};
}

// One parameter of every event of that name, each followed by a blank.
std::string Values(std::string_view event, const char* key) {
    std::string values;
    for (const Engine::Json& line : Lines("firebase", event)) {
        // An event without the key gives "-", so an empty result means that there was no such
        // event at all. Strings lose their quotes; other values appear as JSON, such as "false" or
        // "-1".
        const Engine::Json value = line["params"].value(key, Engine::Json("-"));
        values += (value.is_string() ? value.get<std::string>() : value.dump()) + ' ';
    }
    return values;
}

// Whole seconds from each outcome of a load to the next request.
std::string Waits(std::string_view request, std::string_view since) {
    const auto time = [](const Engine::Json& line) {
        return line["params"]["lib_event_timestamp"].get<std::int64_t>();
    };
    // Request i is paired with outcome i - 1, and at() throws if that outcome is missing. With the
    // same event for both, the result is the gaps between requests.
    const auto requests = Lines("firebase", request), ends = Lines("firebase", since);
    std::string waits;
    for (std::size_t i = 1; i < requests.size(); ++i)
        waits += std::to_string((time(requests[i]) - time(ends.at(i - 1))) / 1000) + ' ';
    return waits;
}

// After each failure the wait doubles, from 2 seconds up to 32 for the interstitial and 64 for the
// banner. The banner's seven waits add up to 190 seconds and an eighth would end at 254, so the
// 200 seconds run below give exactly seven.
TEST(AdLoaders, FailingLoadsAreRetriedEverMoreSlowly) {
    // Without a delay a load fails at once, so the gap between two banner requests is the wait
    // alone.
    Start(Platform::Admob, R"({"ads": {"default": {"load": "Fail", "delay": 0}}})");
    UseUnits(ConcurrentMode::BiddingNonBidding,
             {Unit(Platform::Admob, "a", 3), Unit(Platform::Admob, "b", 0), Unit(Platform::Admob, "c", 5),
              Unit(Platform::Admob, "d", 0), Unit(Platform::Admob, "e", 1)});
    InterstitialLoader interstitial("i", true);
    BannerLoader banner("b", ADPosition::Bottom);
    // A second interstitial loader beside the first is refused by its constructor.
    EXPECT_THROW(InterstitialLoader("other", true), std::invalid_argument);
    interstitial.Load("open_app");
    banner.Load("open_app");
    RunSeconds(200);

    // Priced units go by falling price, 5, 3 and 1, at steps 2, 0 and 4. The unpriced ones at
    // steps 1 and 3 are slotted in between, in listed order. The final 2 starts the next round.
    EXPECT_THAT(Values("adslog_request", "step"), testing::StartsWith("2 1 0 3 4 2 "));
    EXPECT_THAT(Values("interstitial_ad_failed", "error_massage"), testing::StartsWith("30000_ByAllPlatformFailed "));
    EXPECT_THAT(Values("interstitial_ad_request", "request_scene"), testing::StartsWith("open_app cache cache "));
    EXPECT_THAT(Waits("interstitial_ad_request", "interstitial_ad_failed"), testing::StartsWith("2 4 8 16 32 32 "));
    EXPECT_EQ(Waits("banner_ad_request", "banner_ad_request"), "2 4 8 16 32 64 64 ");
    // Failed banner loads send no such event, which is why the banner's waits are measured from
    // request to request.
    EXPECT_EQ(Values("banner_ad_failed", "placement_id"), "");
}

TEST(AdLoaders, TheCacheFillsToThreeAndIsToppedUpAfterAShow) {
    Start(Platform::Admob);
    InterstitialLoader loader("interstitial", true);
    loader.Load("open_app");
    RunSeconds(60);
    // The cache text is winners_others at the time of each request. Nothing is requested after the
    // third ad, although the 60 seconds leave time for it.
    EXPECT_EQ(Values("interstitial_ad_request", "cache"), "0_0 1_0 2_0 ");

    // The loader has to wait for this before it shows the ad; until then there is no show event.
    const auto covered = std::make_shared<VMSyncContextAwaiter>();
    std::vector<InterstitialLoader::TriggerResult> results;
    const auto trigger = [&] {
        loader.Trigger("win", [&](auto result) { results.push_back(result); }, [&](bool) { return covered; });
    };
    trigger();
    RunSeconds(1);
    EXPECT_EQ(Values("interstitial_ad_show", "impression_scene"), "");
    // Completed on a worker thread, so the loader cannot count on hearing of it on the main one.
    Engine::Workers::Post([covered] { covered->NotifyCompletion(); });
    Press(Close);
    RunSeconds(1);
    trigger();  // Too soon after the return from the ad.

    EXPECT_THAT(results,
                ElementsAre(InterstitialLoader::TriggerResult::Success, InterstitialLoader::TriggerResult::Failure));
    // The first 3_0 is counted before the ad is taken. The second shows that the replacement had
    // already arrived, and "false" that no load was still running.
    EXPECT_EQ(Values("interstitial_ad_trigger", "cache") + Values("interstitial_ad_trigger", "requesting"),
              "3_0 3_0 false false ");
    // The top-up carries the scene of the trigger that used the ad, not "cache".
    EXPECT_EQ(Values("interstitial_ad_request", "request_scene"), "open_app cache cache win ");
    for (const char* event :
         {"interstitial_ad_show", "interstitial_ad_impression", "interstitial_ad_paid", "interstitial_ad_closed"}) {
        EXPECT_EQ(Values(event, "impression_scene"), "win ") << event;
    }
    EXPECT_EQ(Values("adslog_imp", "scene"), "win ");

    // The clock jumps without a frame being run, so no new load can fill the cache before the
    // check.
    Engine::Clock::Advance(31 * 60);
    EXPECT_FALSE(loader.TryGetAd()) << "all have expired";
}

TEST(AdLoaders, AFacebookImpressionIsValuedByItsNeighbours) {
    // A never answers and B fails, which leaves M as the only unit to give an ad. M has no price
    // of its own but stands between two units that have one.
    Start(Platform::Admob,
          R"({"ads": {"units": {"A": {"load": "Silent"}, "B": {"load": "Fail"}, "M": {"revenue": 2.5}}}})");
    UseUnits(ConcurrentMode::CsV10,
             {Unit(Platform::Admob, "A", 3), Unit(Platform::Admob, "B", 2), Unit(Platform::Facebook, "M", 0)});
    std::vector<std::int64_t> broadcast;
    const Engine::Connection hook = Facade().OnAdRevenuePaidEvent.Connect(
        [&](const AdRevenuePaidInfo& paid) { broadcast.push_back(paid.AdValue.Value); });
    InterstitialLoader loader("i", false);
    loader.Load("open_app");
    // Long enough for the silent unit A to end in its timeout.
    RunSeconds(32);
    loader.Trigger("win", nullptr);
    Press(Close);

    EXPECT_EQ(Values("adslog_bidding_ad_request", "request_opportunity"), "after_waiting ");
    EXPECT_THAT(Values("adslog_error", "err_msg"), testing::EndsWith("40001_ByTimeout "));
    // The estimate goes out in the broadcast only; the paid event below still reports -1.
    EXPECT_THAT(broadcast, ElementsAre(2250));
    EXPECT_EQ(Values("interstitial_ad_paid", "revenue"), "-1 ");
    EXPECT_EQ(Values("bi_ad_impression", "value_higher") + Values("bi_ad_impression", "value_lower"), "A B ");

    // The first two arguments are the higher and the lower neighbour. Prices are per thousand
    // impressions and results are millionths for one: 9 per thousand is 0.009 each, so 9000. In
    // first place -1 and 0 are not alike: beside the same 2 and 9 they give 4250 and 9000.
    EXPECT_EQ(AnalyticsEventHandler::EstimateMicros(3, -1, 9), 1500);
    EXPECT_EQ(AnalyticsEventHandler::EstimateMicros(-1, 2, 9), 4250);
    EXPECT_EQ(AnalyticsEventHandler::EstimateMicros(0, 2, 9), 9000);
}

TEST(AdLoaders, ABannerThatComesLateAppearsAsLastAskedFor) {
    Start(Platform::Admob);
    BannerLoader wanted("banner", ADPosition::Bottom), unwanted("banner", ADPosition::Top);
    for (BannerLoader* loader : {&wanted, &unwanted}) {
        loader->ShowBanner("early");
        loader->Load("open_app");
    }
    // Comes while the load is still under way, so it has to undo the earlier ShowBanner before
    // there is a banner to hide.
    unwanted.HideBanner();
    RunSeconds(2);
    wanted.ShowBanner("again");

    // One event in all: the hidden banner never shows, and asking again for one already on screen
    // does not count as another show.
    EXPECT_EQ(Values("banner_ad_show", "impression_scene"), "open_app ");
}

struct RewardCase {
    const char* name;
    // JSON for how the scripted ad behaves; "{}" keeps the defaults.
    const char* script;
    double closeAfter;  // 0 when there is no page to close.
    RewardLoader::TriggerResult result;
    // The expected "rewarded" values of reward_ad_over, empty when that event must not be sent.
    const char* over;
};

struct Rewarded : testing::TestWithParam<RewardCase> {};

// Load is never called: the trigger itself has to start the load and wait up to 5 seconds for an
// ad.
TEST_P(Rewarded, AnEmptyCacheIsWaitedForAndTheResultComesOnce) {
    const RewardCase& c = GetParam();
    // Doubled braces are fmt's escape for single ones, so the script "{}" gives {"ads":
    // {"default": {}}}.
    Start(Platform::Admob, fmt::format(R"({{"ads": {{"default": {}}}}})", c.script));
    RewardLoader loader("reward", true);
    std::vector<RewardLoader::TriggerResult> results;
    std::vector<float> progress;
    const auto token = loader.TriggerWithProgress(
        "hint", 5, [&](float p) { progress.push_back(p); }, [&](auto r) { results.push_back(r); });
    // Seconds are counted from the trigger and include the load. Without a page to close, 5.1 goes
    // just past the 5-second wait, so that NoFill has failed by then.
    RunSeconds(c.closeAfter > 0 ? c.closeAfter : 5.1);
    if (c.closeAfter > 0) Press(Close);
    // Cancelling this late must neither change the result nor add a second one.
    token->Cancel();
    RunSeconds(c.closeAfter > 0 ? 2 : 0);

    EXPECT_THAT(results, ElementsAre(c.result));
    EXPECT_EQ(Values("reward_ad_over", "rewarded"), c.over);
    EXPECT_EQ(Values("reward_ad_trigger", "impression_scene"), "hint ");
    // Progress has to reach 1 even when no ad came, and never goes back.
    EXPECT_TRUE(progress.front() == 0 && progress.back() == 1 && std::ranges::is_sorted(progress));
}

// A reward that arrives after the close does not count, so RewardAfterClose ends like ClosedEarly.
// NeverClosed earns the reward, but without a close there is no reward_ad_over.
INSTANTIATE_TEST_SUITE_P(AdLoaders, Rewarded,
                         testing::Values(RewardCase{"Watched", R"({"delay": 2.5})", 9, ShowAndRewarded, "True "},
                                         RewardCase{"ClosedEarly", "{}", 4, ShowNotRewarded, "False "},
                                         RewardCase{"RewardAfterClose", R"({"close": "BeforeReward"})", 8,
                                                    ShowNotRewarded, "False "},
                                         RewardCase{"NeverClosed", R"({"close": "Missing"})", 8, ShowAndRewarded, ""},
                                         RewardCase{"FailsToShow", R"({"show": "Fail"})", 0, ShowFailure, ""},
                                         RewardCase{"NoFill", R"({"load": "Silent"})", 0, ShowFailure, ""}),
                         [](const auto& info) { return info.param.name; });

TEST(AdLoaders, ACancelledWaitFailsAtOnceAndShowsNothing) {
    Start(Platform::Admob);
    RewardLoader loader("reward", true);
    std::vector<RewardLoader::TriggerResult> results;
    const auto token = loader.TriggerWithProgress("hint", 5, nullptr, [&](auto result) { results.push_back(result); });
    token->Cancel();
    // A second cancel must not report a second failure.
    token->Cancel();
    // Runs past the 5-second wait, so neither its end nor an ad arriving meanwhile may add a
    // result or a show.
    RunSeconds(6);

    EXPECT_THAT(results, ElementsAre(ShowFailure));
    EXPECT_EQ(Values("reward_ad_show", "unit_id"), "");
}

TEST(AdLoaders, LoadingWaitsOutAnOutage) {
    Start(Platform::Admob);
    Device::SetInternetReachability(Device::Reachability::NotReachable);
    RewardLoader loader("reward", true);
    loader.Load("open_app");
    RunSeconds(30);
    EXPECT_EQ(Values("reward_ad_request", "cache"), "");

    Device::SetInternetReachability(Device::Reachability::LocalAreaNetwork);
    // The loader has to pick up again by itself, as Load is not called a second time.
    EXPECT_TRUE(RunUntil([&] { return loader.IsReady(); }, 15));
}

// QUILLMERE_AD_HOURS sets the length. Every other round lets the cache expire.
TEST(AdLoaders, HoursOfShowingAndExpiryLeaveNoAdBehind) {
    Start(Platform::Admob);
    UseUnits(ConcurrentMode::CsV10,
             {Unit(Platform::Admob, "a", 3), Unit(Platform::Applovin, "p", 2), Unit(Platform::Facebook, "m", 0)});
    // Opens up TriggerInner, and notes the request of each loaded ad on its way to the loader.
    struct Watched : FullScreenLoader {
        Watched() : FullScreenLoader(ADStyle::Interstitial, "i", true) {}
        using FullScreenLoader::TriggerInner;
        std::shared_ptr<IAdPopper> LoadAdImpl(const std::string& scene, SingleLoadedCallback onLoaded,
                                              SessionCallback onSession, const LoadExtras& extras) override {
            const auto watch = [=, this](std::shared_ptr<IFullScreenAd> ad) {
                // Kept as a weak pointer, so that the watching does not itself hold the request
                // alive.
                requests.push_back(ad->ReqParam());
                onLoaded(ad);
            };
            return Facade().LoadInterstitial(scene, "i", watch, onSession, extras);
        }
        // A request lives as long as any ad, group or handler of its session.
        std::vector<std::weak_ptr<RequestParameter>> requests;
    } loader;

    const char* hours = std::getenv("QUILLMERE_AD_HOURS");
    // Eight hours of virtual time by default. Two rounds take a little over 32 minutes, which
    // makes about thirty rounds.
    const auto end = StartTime + std::chrono::hours(hours ? std::atoi(hours) : 8);
    for (int round = 0; Engine::Clock::UtcNow() < end; ++round) {
        loader.Load("round");
        RunSeconds(12);
        loader.TriggerInner("win", [](const ErrorClient& error) { EXPECT_FALSE(error); }, nullptr, {});
        Press(Close);
        RunSeconds(6);
        Engine::Clock::Advance(round % 2 ? 31 * 60 : 60);
        // What is left are requests that something still holds. Were they never released, the list
        // would grow round by round and pass the limit below.
        std::erase_if(loader.requests, [](const auto& request) { return request.expired(); });
        ASSERT_LE(loader.requests.size(), 15u) << "round " << round;
    }
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace VeltraMediation::Aider
