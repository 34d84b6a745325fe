/*
 * Starts the whole framework on a virtual clock and checks which analytics calls reach each
 * service, in what order and with what parameters. A test gives the services' behaviour as JSON,
 * makes calls, lets time run, and reads back what was recorded through Calls, Lines and
 * EventTexts. Tests about stored state use RunEarlierProcess for a first run and then start again,
 * and the recorded lines of both runs are counted together.
 */
#include "Zelkor/Analysis/Module/AnalysisModule.h"
#include "Zelkor/Fixture.h"

namespace Zelkor::Analysis {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using AnalysisExtension::SendEvent;
using Core::Zel::Require;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Firebase starts after 3 seconds, and consent is refused after 1. Its backlog comes out as crash
// data, then properties, then events, whatever order the calls were made in. Event "s", sent with
// the flag true, is dropped there, but Facebook had already delivered it before the refusal.
TEST(Analysis, WhatWaitsForASlowSdkGoesOutInOrderUnderTheConsentOfThatMoment) {
    const LogCapture log;
    StartFramework(
        R"({"firebase": {"delay": 3}, "networkMonitor": {"outcome": "Silent"}, "referrer": {"outcome": "Silent"}})");
    auto& analysis = Require<IAnalysis>();
    SendEvent(analysis, "a", {{"levelid", 12}});
    analysis.SendEvent("s", true, {});
    analysis.SetUserProperty("p", "v");
    Require<ICrash>().SetUserId("id");
    Require<ICrash>().SetCrashKey("k", "v");
    RunSeconds(1);
    Require<IPrivacy>().SetPrivacyIsRefused(true);
    RunSeconds(3);

    auto calls = Calls("firebase");
    // ElementsAre compares the whole list, so entries that this test does not order have to go
    // first.
    std::erase(calls, "fetch");
    EXPECT_THAT(calls, ElementsAre("crashKey k", "crashUserId", "property p", "property activedays",
                                   "property lib_first_open_timestamp", "property installDays", "event a"));
    // The timestamp still lies in the first second although delivery comes about 3 seconds later,
    // so it belongs to the sending and not to the delivery.
    EXPECT_THAT(
        Lines("firebase", "a").at(0)["params"].dump(),
        testing::MatchesRegex(R"(\{"levelid":12,"lib_net_status":"null","lib_event_timestamp":1700000000[0-9]{3}\})"));
    EXPECT_TRUE(log.Contains("ZEL_ANALYSIS : FIREBASE     : EVENT_NO_SEND    : s => User disagrees with privacy"));
    EXPECT_THAT(Calls("facebook"), ElementsAre("installReferrer", "activateApp", "event a", "event s"));
}

// OnSendEvent is raised for each of the six sends, even "nowhere", which no service accepts. A
// repeated key keeps "twice" from Facebook but not from Firebase. For Facebook an explicit
// valueToSum of 4.0 wins over a value of 2.5, and the integer value 3 yields no sum.
TEST(Analysis, AFilterChoosesServicesAndFacebookHasRulesOfItsOwn) {
    StartFramework();
    RunSeconds(1);
    auto& analysis = Require<IAnalysis>();
    int raised = 0;
    analysis.OnSendEvent += [&](IAnalysis&, const EventInfo&) { ++raised; };

    SendEvent(*analysis.CreateCondition([](auto platform) { return platform == Service::Platform::Facebook; }), "only");
    SendEvent(*analysis.CreateCondition([](auto) { return false; }), "nowhere");
    SendEvent(analysis, "twice", {{"k", 1}, {"k", 2}});
    SendEvent(analysis, "sum", {{"valueToSum", 4.0}, {"value", 2.5}});
    SendEvent(analysis, "sum", {{"value", 3}});
    SendEvent(analysis, "fb_mobile_purchase", {{"value", 2.5}, {"currency", "EUR"}});

    EXPECT_EQ(raised, 6);
    EXPECT_THAT(Calls("firebase"), testing::AllOf(Contains("event twice"), Not(Contains("event only"))));
    EXPECT_THAT(Calls("facebook"), testing::AllOf(Contains("event only"), Not(Contains("event twice"))));
    EXPECT_EQ(Lines("facebook", "sum").at(0)["valueToSum"], 4.0);
    EXPECT_FALSE(Lines("facebook", "sum").at(1).contains("valueToSum"));
    EXPECT_EQ(Lines("facebook", "purchase").at(0)["currency"], "EUR");
    EXPECT_EQ(Lines("facebook", "sum").at(0)["params"]["lib_net_status"], "WIFI");
}

// Window x opens with the first send at 1h and lasts 24 hours, so 25h is still inside and 25h +
// 1ms is not: two sends. Window y lets only the one at 1h through. A duration of 0 sets no limit,
// so z has all three.
TEST(Analysis, TimeWindowsCloseAndOutlastARestart) {
    ChangeSetting("AnalysisSetting", R"({"PeriodicReportConfiguration": [
        {"Key": "x", "TickType": "FirstSendTime", "Duration": 24},
        {"Key": "y", "TickType": "FirstInstallTime", "Duration": 2},
        {"Key": "z", "TickType": "FirstOpenTime", "Duration": 0}]})");
    const auto sendAllAt = [](auto time) {
        // Sets the time from StartTime and not from the present, so the seconds run before it do
        // not shift the window's edge.
        Engine::Clock::UseVirtual(StartTime + time);
        for (const char* name : {"x", "y", "z"}) SendEvent(Require<IAnalysis>(), name);
    };
    RunEarlierProcess([&] {
        StartFramework();
        RunSeconds(1);
        sendAllAt(1h);
    });
    StartFramework();
    RunSeconds(1);
    sendAllAt(25h);
    sendAllAt(25h + 1ms);

    EXPECT_EQ(Lines("firebase", "x").size(), 2u);
    EXPECT_EQ(Lines("firebase", "y").size(), 1u);
    EXPECT_EQ(Lines("firebase", "z").size(), 3u);
}

TEST(Analysis, CampaignsAreReportedRankedAndRemembered) {
    RunEarlierProcess([] {
        // Pieces hold at most 100 UTF-16 units. The emoji takes two, so it will not fit after 99
        // letters and moves whole to the second piece, with 98 of the 149 letters; 51 are left for
        // the third.
        const std::string referrer = std::string(99, 'r') + "😀" + std::string(149, 's');
        StartFramework(R"({"facebook": {"delay": 1, "link": "Analysis://AUTHORITY?campaign=c%31&adset=s1"},
            "adjust": {"attribution": {"campaign": "a1"}}, "referrer": {"text": ")" +
                       referrer + R"("}})");
        const auto campaign = Require<IAnalysis>().GetCampaign();
        RunSeconds(1);
        // Adjust's campaign is at hand at once, while the task still waits for Facebook's, whose
        // link decodes c%31 to c1.
        EXPECT_EQ(Require<IAnalysis>().GetCampaignDirectly(), "a1");
        EXPECT_FALSE(campaign.IsCompleted());
        EXPECT_EQ(Await(campaign), "c1");
        EXPECT_LT(Engine::Time::Now(), 3);
    });

    EXPECT_EQ(Engine::Files().ReadAll(DataFolder() / "ObjectFiles/ZEL_ANALYSIS_CAMPAIGN.json"),
              R"({"facebook":"c1","firebase":"","adjust":"a1"})");
    for (const char* outbox : {"firebase", "facebook"}) {
        EXPECT_THAT(EventTexts(outbox, "trafficsource"), ElementsAre(R"({"campaign":"c1","adset":"s1","ad":"null"})"));
        EXPECT_THAT(EventTexts(outbox, "adjust_deeplink"),
                    ElementsAre(testing::StartsWith(R"({"network":"null","campaign":"a1",)")));
        const auto pieces = Lines(outbox, "analysis_referrer").at(0)["params"];
        EXPECT_EQ(pieces["referrer_0"], std::string(99, 'r'));
        EXPECT_EQ(pieces["referrer_1"], "😀" + std::string(98, 's'));
        EXPECT_EQ(pieces["referrer_2"], std::string(51, 's'));
    }

    // This start is given no campaign, so c1 can only come from the stored file, where it outranks
    // Adjust's a1.
    StartFramework();
    RunSeconds(1);
    EXPECT_EQ(Require<IAnalysis>().GetCampaignDirectly(), "c1");
}

TEST(Analysis, WithoutFacebooksCampaignTheBestOtherComesAfterFiveSeconds) {
    StartFramework(R"({"adjust": {"attribution": {"campaign": "a1"}}, "referrer": {"campaign": "f1"}})");
    EXPECT_EQ(Await(Require<IAnalysis>().GetCampaign()), "f1");
    EXPECT_NEAR(Engine::Time::Now(), 5, 0.05);
}

// The calls are made before any time has run, yet they reach Adjust after its "start" and in the
// order made.
TEST(Analysis, AttributionReachesAdjustAlsoFromBeforeTheStart) {
    StartFramework();
    auto& attribution = Require<IAttribution>();
    attribution.TrackEvent("t1");
    attribution.TrackRevenue("t2", 0.5, "USD");
    attribution.TrackTransaction("order", "t3", 2, "EUR");
    attribution.TrackAdRevenue({"source", {0.25, "USD"}});
    RunSeconds(1);

    EXPECT_THAT(Calls("adjust"), ElementsAre("start", "event t1", "event t2", "event t3", "adRevenue", "deviceToken"));
    EXPECT_THAT(EventTexts("adjust", "t3"), ElementsAre(R"({"revenue":2.0,"currency":"EUR","transactionId":"order"})"));
}

using Fault = std::tuple<std::string, std::string>;
struct OneStandInAtFault : testing::TestWithParam<Fault> {};

TEST_P(OneStandInAtFault, TheOtherServicesStillGetTheirEvents) {
    const auto& [faulty, outcome] = GetParam();
    StartFramework(Engine::Json{{faulty, {{"outcome", outcome}}}}.dump());
    SendEvent(Require<IAnalysis>(), "early");
    RunSeconds(1);
    SendEvent(Require<IAnalysis>(), "late");

    for (const char* outbox : {"firebase", "facebook"}) {
        // A healthy service gets one early and one late event, a faulty one neither; when the
        // fault lies elsewhere, both services expect 2.
        EXPECT_EQ(Lines(outbox, "early").size() + Lines(outbox, "late").size(), outbox == faulty ? 0u : 2u) << outbox;
    }
}

// Seven names by three outcomes make 21 cases, with names such as firebaseFail.
INSTANTIATE_TEST_SUITE_P(Analysis, OneStandInAtFault,
                         testing::Combine(testing::Values("firebase", "facebook", "adjust", "referrer",
                                                          "networkMonitor", "notifications", "remoteFetch"),
                                          testing::Values("Fail", "Silent", "Throw")),
                         [](const auto& info) { return std::get<0>(info.param) + std::get<1>(info.param); });

TEST(Analysis, AFailedStartIsReportedAndDropsTheCalls) {
    const LogCapture log;
    StartFramework(R"({"package": {"outcome": "Throw"}})");
    auto& analysis = Require<IAnalysis>();
    // Each filter holds a copy of this pointer, so a final use count of 1 shows that neither the
    // early call nor the late one is still kept.
    const auto held = std::make_shared<int>();
    SendEvent(*analysis.CreateCondition([held](auto) { return true; }), "early");

    EXPECT_EQ(Await(analysis.InitTask()), Core::InitResult::Failure);
    SendEvent(*analysis.CreateCondition([held](auto) { return true; }), "late");

    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(log.Contains("Error occurred while retrieving user profile async.error:"));
    EXPECT_THAT(Calls("facebook"), IsEmpty());
}

}  // namespace
}  // namespace Zelkor::Analysis
