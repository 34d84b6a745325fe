/*
 * Checks when the mediation tells a bidding network to load its creative or to drop it, and which
 * extra parameters Applovin is given. Configure sets the mode and the units, Script fixes what the
 * units answer and when, and a load then runs against the scripted plugin, whose list "told" is
 * compared. A notice holds its kind, its second and, where it has one, a value.
 */
#include "ScriptedPlugin.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/Database/DataLayer.h"

namespace Testing {
namespace {

using enum Platform;
using enum Notice::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class Bidding : public PluginTest {};

TEST_F(Bidding, ABidIsReleasedOnlyOnceItLooksLikeWinning) {
    // The bid is worth 5 at second 1, so the Admob unit at 6 stands above it and one at 1 below.
    const PlatformMedium f = Unit(Facebook, "f"), g = Unit(Facebook, "g"), admob = Unit(Admob, "a", 6);
    const Notice bid{Bid, 1, 5};
    const struct {
        const char* name;
        std::vector<PlatformMedium> units;
        std::map<std::string, std::vector<Notice>> notices;
        std::vector<std::string> told;
    } cases[]{
        {"alone", {f}, {{"f", {bid}}}, {"load f at 1"}},
        {"already beaten", {f, admob}, {{"f", {bid}}, {"a", {{Fill, 0}}}}, {"drop f at 1"}},
        {"beaten while waiting", {f, admob}, {{"f", {bid}}, {"a", {{Fill, 4}}}}, {"drop f at 4"}},
        {"a dearer unit is silent", {f, admob}, {{"f", {bid}}}, {"load f at 7"}},
        {"a dearer unit fails", {f, admob}, {{"f", {bid}}, {"a", {{NoFill, 2}}}}, {"load f at 2"}},
        {"a cheaper unit is silent", {f, Unit(Admob, "b", 1)}, {{"f", {bid}}}, {"load f at 1"}},
        {"another bidder is silent", {f, g}, {{"f", {bid}}}, {"load f at 3"}},
        {"another bidder passes", {f, g}, {{"f", {bid}}, {"g", {{NoBid, 2}}}}, {"load f at 2"}},
        {"outbid", {f, g}, {{"f", {bid}}, {"g", {{Bid, 2, 8}}}}, {"drop f at 2", "load g at 2"}},
        {"outbid too late", {f, g}, {{"f", {bid}}, {"g", {{Bid, 5, 8}}}}, {"load f at 3", "load g at 5"}},
        {"underbid too late", {f, g}, {{"f", {bid}}, {"g", {{Bid, 5, 2}}}}, {"load f at 3"}},
    };
    for (const auto& [name, units, notices, told] : cases) {
        Configure(ConcurrentMode::CsV10, units);
        Script(notices);
        OrbelleMediation::Instance().LoadInterstitial("scene", Placement, nullptr, nullptr);
        // Long enough for the latest release, at 7.
        RunSeconds(8);
        EXPECT_EQ(plugin->told, told) << name;
    }
}

TEST_F(Bidding, TheFloorRaisesTheBarAndOtherModesHoldNothingBack) {
    // A recorded fill worth 10 makes a bid of 5 look too low, so it waits until 7 although the
    // only other unit is worth 1. Without the record, a unit that cheap did not delay the bid in
    // the test above.
    DataLayer::SaveAdFillRecord({.AdStyle = ADStyle::Interstitial, .Value = 10});
    for (const ConcurrentMode mode : {ConcurrentMode::CsV11, ConcurrentMode::Parallel}) {
        Configure(mode, {Unit(Facebook, "f"), Unit(Applovin, "m", 1)});
        Script({{"f", {{Bid, 1, 5}}}});
        OrbelleMediation::Instance().LoadInterstitial("scene", Placement, nullptr, nullptr);
        RunSeconds(8);
        EXPECT_EQ(plugin->told,
                  IsCsV10Plus(mode) ? std::vector<std::string>{"load f at 7"} : std::vector<std::string>{});
    }
}

TEST_F(Bidding, ApplovinHearsTheFloorOnlyWhileAnAdIsCached) {
    const auto told = [&](ConcurrentMode mode, bool caching) {
        Configure(mode, {Unit(Applovin, "m")});
        Script({{"m", {{Fill, 0, 5}}}});
        // Without caching the ad is let go as soon as this returns, so the cache stays as it was.
        const auto cache = [caching](std::shared_ptr<IFullScreenAd> ad) {
            if (caching) VeltraMediation::Aider::AdCacheHolder::GetInstance(ADStyle::Interstitial).Put(std::move(ad));
        };
        OrbelleMediation::Instance().LoadInterstitial("scene", Placement, cache, nullptr);
        RunSeconds(1);
        return plugin->told;
    };
    // The order of the calls matters. The second caches its ad only after its own request has gone
    // out, so the third is the first to send the value. The last finds an ad cached as well, but
    // its mode sends nothing.
    EXPECT_THAT(told(ConcurrentMode::CsV10, false), IsEmpty());
    EXPECT_THAT(told(ConcurrentMode::CsV10, true), IsEmpty());
    EXPECT_THAT(told(ConcurrentMode::CsV10, false), ElementsAre("m jC7Fp=4.5"));
    EXPECT_THAT(told(ConcurrentMode::CsMax, false), IsEmpty());
}

TEST_F(Bidding, ApplovinHearsOfEachAmazonUnitMappedToIt) {
    // Of the four pairs, those for "m" count, and both are passed on in order. "a" belongs to an
    // Admob unit and "other" is not configured.
    Configure(ConcurrentMode::Parallel, {Unit(Applovin, "m"), Unit(Admob, "a")},
              {.applovin_2_aps_mapping = {{"m", "x"}, {"a", "y"}, {"other", "y"}, {"m", "z"}}});
    Script({{"m", {{Fill, 0, 5}}}, {"a", {{NoFill, 0}}}});
    EXPECT_EQ(LoadInterstitial(), "m");
    EXPECT_THAT(plugin->told, ElementsAre("m aps_unit_id=x", "m aps_unit_id=z"));
}

}  // namespace
}  // namespace Testing
