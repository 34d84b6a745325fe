/*
 * Checks when the cache of full-screen ads calls itself ready, which ads it drops, and which ad it
 * hands out first. The ads are fakes that Request and Ad put together without loading anything,
 * with readiness switched by hand. A holder is fetched by ad style and keeps its ads between
 * calls, so the cases of a table must clean up after themselves. Age and expiry follow the virtual
 * clock, which moves only where a test advances it or awaits a task.
 */
#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Support/Support.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Aider/AdFinder.h"
#include "VeltraMediation/Aider/TestSupport.h"
#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"

namespace VeltraMediation::Aider {
namespace {

using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;

// An ad reaches its placement and unit through its request, so the fakes need one, but it never
// has to load.
class Unasked final : public BaseRequest {
public:
    using BaseRequest::BaseRequest;

private:
    void RequestImpl() override {}
};

// An ad that is ready while `ready` says so, and notes its disposal.
class CachedAd final : public IFullScreenAd {
public:
    CachedAd(std::shared_ptr<BaseRequest> request, double value) : IFullScreenAd(std::move(request), nullptr, value) {}

    bool IsReady() const override { return ready; }
    void Destroy() override { disposed = true; }
    FullScreenAdContentEvents& Content() override { return _content; }

    bool ready = true;
    bool disposed = false;

private:
    FullScreenAdContentEvents _content;
};

// A request of that placement: its units are `steps` long, with the ad's unit at `step`.
struct Load {
    ADStyle style = ADStyle::Interstitial;
    ConcurrentMode mode = ConcurrentMode::Parallel;
    int steps = 4;
};

std::shared_ptr<RequestParameter> Request(const Load& load) {
    auto reqParam = std::make_shared<RequestParameter>(load.style, "scene", "placement");
    reqParam->Controller.concurrent = load.mode;
    // The units themselves stay at their defaults; only the length of the list is set. Zero steps
    // give a request without a list.
    reqParam->Controller.ad.resize(load.steps);
    return reqParam;
}

struct Made {
    Platform platform = Platform::Admob;
    std::string unit = "u";
    // Zero means an ad without a price.
    double value = 0;
    int step = 0;
    DispatchSource source = DispatchSource::Unknown;
};

// Builds the chain an ad is looked up by: the unit's medium, its AdParameter, and a request that
// ties this to `reqParam`. Ads made from the same `reqParam` belong to the same request.
std::shared_ptr<CachedAd> Ad(const std::shared_ptr<RequestParameter>& reqParam, const Made& made) {
    PlatformMedium medium{.platform_id = made.platform, .placement_id = made.unit};
    // The unit's place in the request's list, counted from zero.
    medium.Index = made.step;
    auto unit = std::make_shared<AdParameter>(nullptr, made.unit, medium);
    auto ad = std::make_shared<CachedAd>(std::make_shared<Unasked>(nullptr, reqParam, unit, CancelToken()), made.value);
    ad->SetDispatchSource(made.source);
    return ad;
}

// Puts the ad, and marks it as the winner of its session afterwards, as the session does.
void PutAs(AdCacheHolder& cache, const std::shared_ptr<CachedAd>& ad, DispatchSource source) {
    cache.Put(ad);
    ad->SetDispatchSource(source);
}

std::string UnitOf(const std::shared_ptr<IMediationAd>& ad) {
    // A missing ad becomes "none", so that a failed expectation prints a name and not a null
    // pointer.
    return ad ? ad->AdParam()->SdkUnitId() : "none";
}

// The total does not decide: one winner and five others are six ads and not ready, while two
// winners and one other are three and ready. When the session asks Applovin alone, one winner is
// enough, but others without a winner are not.
TEST(AdCache, ReadinessFollowsTheCountsOfWinnersAndOthers) {
    const struct {
        const char* name;
        ADStyle style;
        bool applovinOnly;
        int winners, others;
        bool ready;
    } cases[]{
        {"empty", ADStyle::Interstitial, false, 0, 0, false},
        {"two winners", ADStyle::Interstitial, false, 2, 0, false},
        {"two winners and another", ADStyle::Interstitial, false, 2, 1, true},
        {"one winner and five others", ADStyle::Interstitial, false, 1, 5, false},
        {"applovin only, one winner", ADStyle::Reward, true, 1, 0, true},
        {"applovin only, others only", ADStyle::Reward, true, 0, 3, false},
        {"mixed session, one winner", ADStyle::Reward, false, 1, 0, false},
    };
    for (const auto& [name, style, applovinOnly, winners, others, ready] : cases) {
        AdCacheHolder& cache = AdCacheHolder::GetInstance(style);
        const auto reqParam = Request({.style = style});
        const auto unit = std::make_shared<AdParameter>(
            nullptr, "m", PlatformMedium{.platform_id = applovinOnly ? Platform::Applovin : Platform::Admob});
        // Tells the cache which units the coming session asks. The ads below are all Admob ones,
        // so the applovinOnly cases differ from the mixed one through this call.
        cache.NotifyBeforeGroupRequestListStart(*reqParam, {unit});

        std::vector<std::string> units;
        for (int i = 0; i < winners + others; ++i) {
            units.push_back(std::to_string(i));
            // The winners go in first: with one winner and five others, unit "0" is the winner and
            // "1" to "5" are the others.
            PutAs(cache, Ad(reqParam, {.unit = units.back()}),
                  i < winners ? DispatchSource::Result : DispatchSource::Unknown);
        }
        EXPECT_EQ(cache.IsReady(), ready) << name;
        EXPECT_EQ(cache.GetCacheInfo(), fmt::format("{}_{}", winners, others)) << name;
        EXPECT_EQ(cache.CachedCount(), winners + others) << name;
        // The next case may use the same holder and reuses the unit names from "0" up, so nothing
        // may stay behind.
        Testing::Await(TestSupport::RemoveCachedAds(units));
        EXPECT_EQ(cache.CachedCount(), 0) << name;
    }
}

// In this mode readiness goes by requests and not by ads: each request may give one ad, and what
// it has left after that no longer counts.
TEST(AdCache, ACascadeOfRewardsIsReadyUntilEachRequestHasGivenAnAd) {
    AdCacheHolder& cache = AdCacheHolder::GetInstance(ADStyle::Reward);
    const auto first = Request({.style = ADStyle::Reward, .mode = ConcurrentMode::CsMaxV7});
    const auto second = Request({.style = ADStyle::Reward, .mode = ConcurrentMode::CsMaxV7});
    const auto a = Ad(first, {.unit = "a", .value = 1}), b = Ad(first, {.unit = "b", .value = 2});
    const auto c = Ad(second, {.unit = "c", .value = 3});
    // Keeps the dearest ad out of the first choice, so that b, worth 2, is taken before a, worth
    // 1, and uses up the first request.
    c->ready = false;
    for (const auto& ad : {a, b, c}) cache.Put(ad);

    EXPECT_TRUE(cache.IsReady());
    EXPECT_EQ(UnitOf(cache.TryGetAd()), "b");
    EXPECT_TRUE(first->AdSlotConsumed);
    EXPECT_TRUE(cache.IsReady()) << "the second request has given nothing, though its ad is not ready";
    c->ready = true;
    EXPECT_EQ(UnitOf(cache.TryGetAd()), "c");
    EXPECT_FALSE(cache.IsReady()) << "a is still there, but its request has had its turn";
    // The one left is a: it stays in the cache although it no longer makes it ready.
    EXPECT_EQ(cache.CachedCount(), 1);
}

TEST(AdCache, OnlyApplovinRewardsLeaveWhenTheyStopBeingReady) {
    AdCacheHolder& rewards = AdCacheHolder::GetInstance(ADStyle::Reward);
    AdCacheHolder& interstitials = AdCacheHolder::GetInstance(ADStyle::Interstitial);
    const auto reward = Request({.style = ADStyle::Reward}), interstitial = Request({});
    const auto max = Ad(reward, {.platform = Platform::Applovin, .unit = "m"});
    const auto again = Ad(reward, {.platform = Platform::Applovin, .unit = "m"});
    const auto other = Ad(reward, {.platform = Platform::Applovin, .unit = "n"});
    const auto admob = Ad(reward, {.unit = "a"});
    const auto maxInterstitial = Ad(interstitial, {.platform = Platform::Applovin, .unit = "m"});
    // Four are put and three are kept, since `again` has the unit of `max`.
    for (const auto& ad : {max, again, other, admob}) rewards.Put(ad);
    interstitials.Put(maxInterstitial);
    EXPECT_EQ(rewards.CachedCount(), 3) << "the same unit's reward again is the same ad";
    EXPECT_FALSE(again->disposed);

    // CachedCount passes over ads that are not ready, so the 1 left among the rewards is `other`.
    // `max` is really gone, while `admob` and `maxInterstitial` are only uncounted and could
    // become ready again.
    for (const auto& ad : {max, admob, maxInterstitial}) ad->ready = false;
    EXPECT_EQ(rewards.CachedCount(), 1);
    EXPECT_TRUE(max->disposed);
    EXPECT_FALSE(admob->disposed);
    EXPECT_THAT(rewards.GetCachedAdMobUnits(), ElementsAre("a")) << "cached, though not ready";
    EXPECT_EQ(interstitials.CachedCount(), 0);
    EXPECT_FALSE(maxInterstitial->disposed);

    // The constant is in milliseconds and Advance takes seconds. No time has passed since the ads
    // were made, so an ad of exactly this age already counts as expired.
    Engine::Clock::Advance(IMediationAd::CacheInvalidateTimeInMillSeconds / 1000.0);
    EXPECT_THAT(rewards.GetCachedAdMobUnits(), IsEmpty());
    EXPECT_TRUE(admob->disposed);
    EXPECT_EQ(interstitials.TryGetAd(), nullptr);
    EXPECT_TRUE(maxInterstitial->disposed);
}

TEST(AdCache, ThePricedAdWinsUnlessAnUnpricedOneCameEarlierInTheList) {
    // Ten units make step 9 the last place in the list. The request without units is for ads that
    // have no place in one.
    const auto listed = Request({.steps = 10}), unlisted = Request({.steps = 0});
    const auto best = [](std::vector<std::shared_ptr<CachedAd>> ads) {
        // Copied because a vector of CachedAd pointers does not convert to a vector of
        // IMediationAd pointers.
        return UnitOf(AdFinder::FindBestAd(std::vector<std::shared_ptr<IMediationAd>>(ads.begin(), ads.end())));
    };
    EXPECT_EQ(best({}), "none");
    // The free ad at step 2 comes before the priced one at step 5 and wins. In the next check both
    // are at step 2, and the price decides.
    EXPECT_EQ(best({Ad(listed, {.unit = "priced", .value = 2, .step = 5}), Ad(listed, {.unit = "free", .step = 2})}),
              "free");
    EXPECT_EQ(best({Ad(listed, {.unit = "priced", .value = 2, .step = 2}), Ad(listed, {.unit = "free", .step = 2})}),
              "priced");
    // Between two priced ads the value counts before the place: 3 at step 9 beats 1 at step 0.
    // Only equal values fall back on the place, as the next check shows.
    EXPECT_EQ(best({Ad(listed, {.unit = "low", .value = 1}), Ad(listed, {.unit = "high", .value = 3, .step = 9})}),
              "high");
    EXPECT_EQ(best({Ad(listed, {.unit = "later", .value = 2, .step = 3}), Ad(listed, {.unit = "sooner", .value = 2})}),
              "sooner");
    // Same value and same step, so only the age is left to decide. The older ad is passed second,
    // which rules out that the first one simply wins.
    const auto older = Ad(listed, {.unit = "older", .value = 2});
    Engine::Clock::Advance(1);
    EXPECT_EQ(best({Ad(listed, {.unit = "newer", .value = 2}), older}), "older");
    // An ad without a list ranks behind even the last listed place, although its own step is 0. In
    // the check after this, not even a price of 9 makes up for that.
    EXPECT_EQ(best({Ad(unlisted, {.unit = "unlisted"}), Ad(listed, {.unit = "listed", .step = 9})}), "listed");
    EXPECT_EQ(best({Ad(unlisted, {.unit = "priced", .value = 9}), Ad(listed, {.unit = "free", .step = 9})}), "free");
}

}  // namespace
}  // namespace VeltraMediation::Aider
