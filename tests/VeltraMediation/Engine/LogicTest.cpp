/*
 * Checks in what order the session logics ask their units, when they stop, and which ad wins.
 * Configure installs a placement, and a ScriptedLoad then runs one session of it with scripted
 * answers, recording the units asked, the ads loaded and the single result. Units left out of a
 * script fail, so each script names just the units that matter. Several tests run sessions one
 * after another on purpose, because the cascades start from what an earlier session achieved.
 */
#include "ScriptedUnits.h"
#include "VeltraMediation/Core/Engine/Group/GroupCore.h"

namespace Testing {
namespace {

using enum Platform;
using testing::ElementsAre;
using testing::IsEmpty;

class Logic : public SdkTest {};

TEST_F(Logic, AWaterfallGoesByPriceAndUnpricedUnitsKeepTheirRank) {
    // Priced units are sorted among the places that priced units held, here 0, 2, 4 and 5, and
    // give 2, 0, 5, 4. Units 1 and 3 keep their places, and the tie between 0 and 5 at price 3
    // keeps the configured order.
    Configure(ConcurrentMode::BiddingNonBidding, {Unit(Admob, "0", 3), Unit(Admob, "1"), Unit(Admob, "2", 5),
                                                  Unit(Admob, "3"), Unit(Admob, "4", 1), Unit(Admob, "5", 3)});
    ScriptedLoad failing({});
    EXPECT_EQ(failing.Run(), "ByAllPlatformFailed");
    EXPECT_THAT(failing.Asked(), ElementsAre("2", "1", "0", "3", "5", "4"));

    // A unit that throws counts as failed, so the waterfall goes on to 1. Its fill ends the
    // session, and 0 is not asked although it would pay 9.
    ScriptedLoad filling({{"2", {Answer::Throw}}, {"1", Fills(1)}, {"0", Fills(9)}});
    EXPECT_EQ(filling.Run(), "1");
    EXPECT_THAT(filling.Asked(), ElementsAre("2", "1"));
}

TEST_F(Logic, ABidCutsTheWaterfallToTheUnitsThatCouldBeatIt) {
    Configure(ConcurrentMode::BiddingNonBidding,
              {Unit(Admob, "9", 9), Unit(Admob, "6", 6), Unit(Admob, "3", 3), Unit(Facebook, "bid")});
    // Fails after a second, while the bid comes after 0.1 seconds, so the bid is known before the
    // waterfall leaves unit 9. A bid of 5 then leaves 6 worth asking but not 3.
    const Answer slow{Answer::Fail, 0, 1};
    const std::pair<double, std::vector<std::string>> cases[]{
        {7, {"9", "bid"}}, {5, {"9", "bid", "6"}}, {1, {"9", "bid", "6", "3"}}};
    for (const auto& [bid, asked] : cases) {
        ScriptedLoad load({{"bid", Fills(bid)}, {"9", slow}, {"6", slow}, {"3", slow}});
        EXPECT_EQ(load.Run(), "bid");
        EXPECT_EQ(load.Asked(), asked);
    }

    // A bid of 10 beats the highest price, so the session ends without waiting for unit 9, which
    // never answers.
    ScriptedLoad unbeatable({{"bid", Fills(10)}, {"9", {Answer::Silent}}});
    unbeatable.logic->Start();
    RunSeconds(0.2);
    EXPECT_EQ(unbeatable.results.size(), 1u);
}

TEST_F(Logic, AParallelGroupStartsAFrameApartAndWaitsForAll) {
    Configure(ConcurrentMode::Parallel, {Unit(Admob, "a"), Unit(Facebook, "b"), Unit(Applovin, "c")});
    ScriptedLoad load({{"a", Fills(2)}, {"b", Fills(4)}, {"c", {Answer::Fail, 0, 2}}});
    load.logic->Start();
    // Nothing is asked inside Start itself; each later frame adds one unit.
    for (std::size_t started = 0; started <= 3; ++started) {
        EXPECT_EQ(load.Asked().size(), started);
        RunFrames();
    }
    // By now a and b have filled, but c fails only after two seconds, which holds the result back.
    RunSeconds(1);
    EXPECT_EQ(load.loaded.size(), 2u);
    EXPECT_THAT(load.results, IsEmpty());
    EXPECT_EQ(load.Finish(), "b");
}

TEST_F(Logic, AnUnpricedAdWinsOnlyWhenConfiguredEarlier) {
    Configure(ConcurrentMode::Parallel, {Unit(Admob, "a"), Unit(Admob, "b"), Unit(Admob, "c")});
    // A value of 0 marks an ad without a price. It beats 5 when configured before it, but loses to
    // 1 when configured after it. In the last line the values are equal, and b wins by its place
    // although its fill comes later than c's.
    EXPECT_EQ(ScriptedLoad({{"a", Fills(0)}, {"b", Fills(5)}}).Run(), "a");
    EXPECT_EQ(ScriptedLoad({{"b", Fills(1)}, {"c", Fills(0)}}).Run(), "b");
    EXPECT_EQ(ScriptedLoad({{"b", Fills(2, 1)}, {"c", Fills(2)}}).Run(), "b");
}

TEST_F(Logic, AStoppedSessionEndsWithWhatItHas) {
    Configure(ConcurrentMode::Parallel, {Unit(Admob, "a"), Unit(Admob, "b")});
    // The stop comes at one second: a fill after 0.1 seconds is kept as the result, while one due
    // after five seconds is too late.
    for (const auto& [answer, outcome] : {std::pair(Fills(1), "a"), std::pair(Fills(1, 5), "ByStopLoadInvalidated")}) {
        ScriptedLoad load({{"a", answer}, {"b", {Answer::Silent}}});
        load.logic->Start();
        RunSeconds(1);
        load.logic->Stop();
        // The result has to be there as soon as Stop returns, before Finish runs any more time.
        ASSERT_EQ(load.results.size(), 1u);
        EXPECT_EQ(load.Finish(), outcome);
    }
}

TEST_F(Logic, WithoutAUsableUnitItFailsAtOnce) {
    OrbelleMediation::Instance().DisablePlatform(Admob);
    // One unit is on the disabled platform and the other has a bare platform number, so neither
    // can be asked.
    Configure(ConcurrentMode::CsV10, {Unit(Admob, "a"), Unit(Platform{7}, "b")});
    ScriptedLoad load({});
    load.logic->Start();
    ASSERT_EQ(load.results.size(), 1u);
    EXPECT_EQ(load.Finish(), "ByEmptyAdConfig");
    EXPECT_EQ(LoadInterstitial("unknown"), "NoMatchedController");
    EXPECT_EQ(LoadInterstitial(""), "NoMatchedController");
}

TEST_F(Logic, AListenerThatThrowsCostsNeitherTheAdNorTheResult) {
    Configure(ConcurrentMode::BiddingNonBidding, {Unit(Admob, "a")});
    ScriptedLoad load({{"a", Fills(1)}});
    load.logic->OnSingleLoadedEvent += [](const auto&) { throw std::runtime_error("careless listener"); };
    const LogCapture log;
    EXPECT_EQ(load.Run(), "a");
    EXPECT_TRUE(log.Contains("careless listener"));
}

TEST_F(Logic, AdxCopiesNeedTheExactSwitchAndACsV10Mode) {
    const auto asked = [](ConcurrentMode mode, std::string adxSwitch) {
        Configure(mode, {Unit(Facebook, "f"), Unit(Admob, "a")}, {.adx_switch = std::move(adxSwitch)});
        // Answers go by unit id alone, so the one entry for "a" also fills its Adx copy.
        ScriptedLoad load({{"a", Fills(1)}});
        load.Run();
        std::vector<std::pair<Platform, int>> fills;
        for (const auto& ad : load.loaded) fills.emplace_back(ad->AdParam()->Platform(), ad->AdParam()->AdStep());
        return fills;
    };
    EXPECT_THAT(asked(ConcurrentMode::CsV11, "on"), ElementsAre(std::pair(Adx, 0), std::pair(Admob, 1)));
    EXPECT_THAT(asked(ConcurrentMode::CsV10, "ON"), ElementsAre(std::pair(Admob, 1)));
    EXPECT_THAT(asked(ConcurrentMode::Parallel, "on"), ElementsAre(std::pair(Admob, 1)));
}

TEST_F(Logic, ABidsNeighboursAreTheUnitsPricedAroundIt) {
    // The prices are listed in rising order, so the neighbours have to be found by price, not by
    // position. A side without a neighbour gives no unit id and an ecpm of -1.
    const Mediums units{Unit(Facebook, "bid"), Unit(Admob, "b", 2), Unit(Admob, "a", 3)};
    Configure(ConcurrentMode::Parallel, units);
    const auto scope = [&](double bid) {
        ScriptedLoad load({{"bid", Fills(bid)}});
        load.Run();
        const auto [higher, lower] = GroupCore::FindFbValueScope(units, *load.loaded.at(0));
        return std::tuple(higher.unitId.value_or("-"), higher.ecpm, lower.unitId.value_or("-"), lower.ecpm);
    };
    EXPECT_EQ(scope(2.5), std::tuple("a", 3, "b", 2));
    EXPECT_EQ(scope(4), std::tuple("-", -1, "a", 3));
    EXPECT_EQ(scope(1), std::tuple("b", 2, "-", -1));
}

void ConfigureCascade(ConcurrentMode mode) {
    Configure(mode, {Unit(Applovin, "U1"), Unit(Applovin, "U2"), Unit(Applovin, "U3"), Unit(Applovin, "D")},
              {.cs_id_value = {{"U1", "10"}, {"U2", "6.0"}, {"U3", "3"}}});
}

TEST_F(Logic, CsMaxTakesOneUpwardStepAndMarksItsAds) {
    using enum MaxAdImpressionType4CsMax;
    // A D of 4.5 lies between 3 and 6, so U2 is tried next. If U2 then pays just 4, D wins
    // although U2 is marked a success. A D of 3 also leads to U2, as the next step must be above
    // the value, and a D of 10 has no step above it.
    const struct {
        Answer d, u2;
        std::string outcome;
        std::vector<MaxAdImpressionType4CsMax> marks;
    } cases[]{
        {Fills(4.5), Fills(6.2), "U2", {Upwarding, UpwardSuccess}},
        {Fills(4.5), Fills(4), "D", {Upwarding, UpwardSuccess}},
        {Fills(3), {}, "D", {UpwardFailure}},
        {Fills(10), Fills(11), "D", {NotUpwardBecauseValue}},
        {{}, Fills(6.2), "ByAllPlatformFailed", {}},
    };
    ConfigureCascade(ConcurrentMode::CsMax);
    for (const auto& [d, u2, outcome, marks] : cases) {
        // U1 and U3 would win with 20 if they were asked, so the outcomes also prove that they are
        // not.
        ScriptedLoad load({{"D", d}, {"U2", u2}, {"U1", Fills(20)}, {"U3", Fills(20)}});
        EXPECT_EQ(load.Run(), outcome);
        std::vector<MaxAdImpressionType4CsMax> got;
        // Read after the run, because the mark of D depends on how the step after it ended.
        for (const auto& ad : load.loaded) got.push_back(ad->ExtraData.MaxAdImpressionType4CsMax);
        EXPECT_EQ(got, marks);
    }
}

const std::map<std::string, Answer> EachStepIsBetter{
    {"D", Fills(1)}, {"U3", Fills(4)}, {"U2", Fills(7)}, {"U1", Fills(11)}};

TEST_F(Logic, CsMaxV5StepsOnceAndUsesTheHistoryAfterItsFirstSuccess) {
    ConfigureCascade(ConcurrentMode::CsMaxV5);
    ScriptedLoad first(EachStepIsBetter);
    EXPECT_EQ(first.Run(), "U3");
    EXPECT_THAT(first.Asked(), ElementsAre("D:0_0", "U3:0_1"));

    // Begins at U3, which won the first session. Its 4 is below the 6 of U2, so U2 is the one step
    // up.
    ScriptedLoad second(EachStepIsBetter);
    EXPECT_EQ(second.Run(), "U2");
    EXPECT_THAT(second.Asked(), ElementsAre("U3:1_0", "U2:1_1"));
}

TEST_F(Logic, CsMaxV7ClimbsWhileItPaysAndFallsBackToTheDefault) {
    ConfigureCascade(ConcurrentMode::CsMaxV7);
    ScriptedLoad failing({});
    EXPECT_EQ(failing.Run(), "ByAllPlatformFailed");
    EXPECT_THAT(failing.Asked(), ElementsAre("D:0_0"));

    // The failed session left no history, so this one starts at D again. The fills 1, 4 and 7 each
    // lead to the next value above them: 3, 6 and 10.
    ScriptedLoad climbing(EachStepIsBetter);
    EXPECT_EQ(climbing.Run(), "U1");
    EXPECT_THAT(climbing.Asked(), ElementsAre("D:0_0", "U3:0_1", "U2:0_2", "U1:0_3"));

    // U1 comes from the history. When it fails, D is asked, and its 7 does not lead back up to U1.
    ScriptedLoad fallingBack({{"D", Fills(7)}});
    EXPECT_EQ(fallingBack.Run(), "D");
    EXPECT_THAT(fallingBack.Asked(), ElementsAre("U1:1_0", "D:2_0"));
}

TEST_F(Logic, ARewardedCascadeWalksDownUntilTwoAdsAreCached) {
    ConfigureCascade(ConcurrentMode::CsMaxV7);
    // Gives the later sessions their history: the 7 of D leads to U1, which wins.
    ScriptedLoad({{"D", Fills(7)}, {"U1", Fills(11)}}, ADStyle::Reward).Run();

    ScriptedLoad load({{"U1", Fills(11)}, {"U3", Fills(4)}, {"D", Fills(1)}}, ADStyle::Reward);
    EXPECT_EQ(load.Caching().Run(), "U1");
    // U2 has no answer and fails, so U1 and U3 are the two cached ads, and D is not needed.
    EXPECT_THAT(load.Asked(), ElementsAre("U1:1_0", "U2:3_1", "U3:3_2"));

    // The cache refuses second ads of U1 and U3, so they do not count.
    ScriptedLoad again(EachStepIsBetter, ADStyle::Reward);
    EXPECT_EQ(again.Caching().Run(), "U1");
    // U2 and D bring the two new ads, so the walk goes to the end of the list.
    EXPECT_THAT(again.Asked(), ElementsAre("U1:1_0", "U2:3_1", "U3:3_2", "D:3_3"));
}

}  // namespace
}  // namespace Testing
