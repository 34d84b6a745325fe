/*
 * Drives a reporter that counts sent events against remotely configured conditions and sends an
 * event of its own once a condition's whole group has reached its thresholds. A test builds the
 * conditions as JSON text, starts a Launch with them, sends events and compares what Take returns.
 * Conditions, counts and the start time are kept in the data folder, so a run inside
 * RunEarlierProcess leaves state that the next Launch picks up. The last two tests call the rate
 * and start time rules directly.
 */
#include "Zelkor/Extension/Launch.h"

namespace {

using namespace Zelkor::Extension;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Launch;

std::map<std::string, std::string> Remote(std::string conditions) {
    return {{"core_event_config", std::move(conditions)}};
}

// A condition that sends `name` for every `threshold` of `watched`. `more` are further members, each ending in a comma.
std::string On(std::string_view watched, std::string_view name, std::string_view more = "", int threshold = 1) {
    // Doubled braces are fmt's escape for literal ones. On("a", "A") puts the watched a inside
    // event_group and the sent A outside it. Names go in unescaped, so they must not hold quotes.
    return fmt::format(R"({{{} "event_name": "{}", "event_group": [{{"event_name": "{}", "send_threshold": {}}}]}})",
                       more, name, watched, threshold);
}

std::map<std::string, std::string> Conditions(const std::vector<std::string>& conditions) {
    std::string list;
    for (const auto& condition : conditions) list += (list.empty() ? "" : ",") + condition;
    return Remote('[' + list + ']');
}

TEST(CoreEvent, AGroupFiresWithItsCountsWhichOutlastARestartWithoutAFetch) {
    Testing::RunEarlierProcess([] {
        Launch run(Remote(R"([{"event_name": "both", "adjust_key": "t", "event_group": [
            {"event_name": "a", "send_threshold": 1}, {"event_name": "b", "send_threshold": 2}]}])"));
        run.Send("unwatched");
        EXPECT_FALSE(Engine::Files().Exists(Testing::DataFolder() / "CoreEventRecord"));
        // b stands at 1 of 2 and a at 3 of 1, so the group is not complete and nothing is sent
        // yet.
        run.Send("b");
        run.Send("a", 3);
        EXPECT_THAT(run.Take(), IsEmpty());
    });
    // The keys stand in the order of their first send, b before a, not in the order of the group.
    EXPECT_EQ(Launch::File("CoreEventRecord"),
              R"({"<StartDateTimeString>k__BackingField":"11/14/2023 22:13:20","<CoreEventInfos>k__BackingField":[)"
              R"({"eventKey":"both","<EventName>k__BackingField":"both",)"
              R"("<CoreDict>k__BackingField":{"keys":["b","a"],"values":[1,3]},)"
              R"("<IsAced>k__BackingField":false,"CoreEventGroupStorage":[]}]})");
    EXPECT_EQ(
        Launch::File("CoreEventConditions"),
        R"({"<DataList>k__BackingField":[{"event_key":"","event_name":"both","event_begin":0.0,"event_end":-1.0,)"
        R"("time_limit_begin":0.0,"time_limit":-1.0,"multi_shots_rate":1.0,"adjust_key":"t","single_event":false,)"
        R"("event_group":[{"event_name":"a","send_threshold":1},{"event_name":"b","send_threshold":2}]}]})");

    Launch run({}, Launch::FailedFetch);
    // The first b raises the stored 1 to 2 and fires with a at 3, which resets both counts. The
    // other two bring b back to 2, so the single a below completes the next round.
    run.Send("b", 3);
    EXPECT_THAT(run.Take(), ElementsAre("both => {a:3,b:2}", "t"));
    run.Send("a");
    EXPECT_THAT(run.Take(), ElementsAre("both => {a:1,b:2}", "t"));
}

TEST(CoreEvent, EventsSentDuringTheFetchAreCountedAfterItOnce) {
    Launch run(Conditions({On("a", "A"), On("b", "B")}), R"({"remoteFetch": {"delay": 3}})");
    // Sent in the opposite order to the conditions, to show that the order of the sends is the one
    // kept.
    run.Send("b");
    run.Send("a");
    EXPECT_THAT(run.Take(), IsEmpty());
    Testing::RunSeconds(3);
    EXPECT_THAT(run.Take(), ElementsAre("B => {b:1}", "A => {a:1}"));
}

TEST(CoreEvent, WithoutTheFirebaseSourceNothingIsLeftQueueing) {
    Testing::ChangeSetting("RemoteConfigSetting", R"({"FirebaseSetting": {"Enable": false}})");
    const Testing::LogCapture log;
    Launch run(Conditions({On("a", "A")}));
    EXPECT_TRUE(log.Contains("没有启用"));
    // The handler that Launch adds is the one counted, so the reporter must have none left here.
    EXPECT_EQ(Launch::Analysis().OnSendEvent.Count(), 1u) << "Only the test should be listening.";
}

TEST(CoreEvent, WindowsIncludeTheirEndsButForCountingAtTheTimeLimit) {
    const auto remote = Conditions(
        {On("a", "span", R"("event_begin": 2, "event_end": 24,)"), On("a", "limit", R"("time_limit": 24,)")});
    // Once stored, the start time is a whole second.
    Testing::RunEarlierProcess([&] { Launch(remote).Send("a"); });
    Launch::SetHours(1);
    Launch run(remote);
    // span includes both 2 and 24, while limit no longer counts at exactly 24. The a:1 for span at
    // 2 also shows that the sends before its window were not counted.
    const std::pair<double, std::vector<std::string>> cases[] = {
        {1.99, {"limit => {a:1}"}}, {2, {"span => {a:1}", "limit => {a:1}"}}, {24, {"span => {a:1}"}}, {24.01, {}}};
    for (const auto& [hours, expected] : cases) {
        Launch::SetHours(hours);
        run.Send("a");
        EXPECT_EQ(run.Take(), expected) << hours;
    }
}

TEST(CoreEvent, UpToFiftyEarlyReportsWaitForTheirWindowAndGoWithoutTheToken) {
    const auto remote = Conditions({On("a", "late", R"("time_limit_begin": 48, "adjust_key": "t",)", 2),
                                    On("a", "missed", R"("time_limit_begin": 10, "time_limit": 20,)")});
    Testing::RunEarlierProcess([&] {
        Launch run(remote);
        // 102 sends complete late 51 times at threshold 2, one more than the 50 that are kept.
        run.Send("a", 2 * 51);
        Launch::CheckAt(1);
        EXPECT_THAT(run.Take(), IsEmpty());
    });
    Testing::RunEarlierProcess([&] {
        Launch::SetHours(48);
        Launch run(remote);
        // With the second that Launch has run, this reaches 59 seconds. Starting inside the window
        // does not release the reports; the minute check does.
        Testing::RunSeconds(58);
        EXPECT_THAT(run.Take(), IsEmpty());
        Testing::RunSeconds(2);
        // The reports of missed are absent because 48 hours is past its limit of 20.
        EXPECT_EQ(run.Take(), std::vector<std::string>(50, "late => {a:2}"));
    });
    Launch run(remote);
    Launch::CheckAt(49);
    EXPECT_THAT(run.Take(), IsEmpty());
}

// A sent event can complete another condition, but the chain must end: ping gives pong, pong gives
// ping, and that ping does not give pong again. An echo sent for an echo is not counted either.
TEST(CoreEvent, ConditionsMayWatchEachOtherAndThemselves) {
    Launch run(Conditions({On("echo", "echo"), On("ping", "pong"), On("pong", "ping")}));
    run.Send("echo", 2);
    EXPECT_THAT(run.Take(), ElementsAre("echo => {echo:1}", "echo => {echo:1}"));
    run.Send("ping");
    EXPECT_THAT(run.Take(), ElementsAre("pong => {ping:1}", "ping => {pong:1}"));
}

// The state is found by event_key. The first run leaves a at 1 of 2, the second has no condition
// with key k and leaves that count alone, and the third adds one. Hence a:2 and not a:3, under the
// name the state was made with.
TEST(CoreEvent, AStateKeepsItsNameAndSleepsWhileItsConditionIsGone) {
    Testing::RunEarlierProcess([] { Launch(Conditions({On("a", "old", R"("event_key": "k",)", 2)})).Send("a"); });
    Testing::RunEarlierProcess([] {
        Launch run(Conditions({On("a", "other")}));
        run.Send("a");
        EXPECT_THAT(run.Take(), ElementsAre("other => {a:1}"));
    });
    Launch run(Conditions({On("a", "new", R"("event_key": "k",)", 2)}));
    run.Send("a");
    EXPECT_THAT(run.Take(), ElementsAre("old => {a:2}"));
}

TEST(CoreEvent, AnEmptyOrMalformedValueKeepsTheStoredConditions) {
    Testing::RunEarlierProcess([] { Launch run(Conditions({On("a", "A")})); });
    // The number is how many errors the run logs: none for an empty value or null, one for a wrong
    // shape, a wrong type or a number such as 1e300 that no float can hold.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"null", 0},
        {"[{", 1},
        {"{}", 1},
        {"[null]", 1},
        {R"([{"event_group": [null]}])", 1},
        {R"([{"time_limit": "24"}])", 1},
        {R"([{"time_limit": null}])", 1},
        {R"([{"multi_shots_rate": 1e300}])", 1},
    };
    for (const auto& [text, errors] : cases) {
        SCOPED_TRACE(text);
        Testing::RunEarlierProcess([&] {
            Launch run(Remote(text));
            run.Send("a");
            EXPECT_THAT(run.Take(), ElementsAre("A => {a:1}"));
            EXPECT_EQ(Engine::Log::ErrorCount(), errors);
        });
    }
}

TEST(CoreEvent, AnOddRecordIsReadAsFarAsItGoes) {
    Engine::Files().Replace(Testing::DataFolder() / "CoreEventRecord", R"({
        "<StartDateTimeString>k__BackingField": "yesterday",
        "<CoreEventInfos>k__BackingField": [{"<EventName>k__BackingField": "A",
            "<CoreDict>k__BackingField": {"keys": ["a", "a", "b"], "values": [1, 2147483647]}}]})");
    Launch run(Remote(R"([{"event_name": "A", "event_end": 1,
                           "event_group": [{"event_name": "a"}, {"event_name": "b"}]}])"));
    // The later of the two stored a entries wins and is already the largest 32-bit int, so one
    // more send must not wrap it to a negative count. b has no stored value and fires at 0, as no
    // threshold is given.
    run.Send("a");
    EXPECT_THAT(run.Take(), ElementsAre("A => {a:2147483647,b:0}"));
}

TEST(ConditionRules, TheRateGivesItsWholePartAndItsFractionAsAChance) {
    const std::pair<float, double> cases[] = {{1, 1}, {2.25f, 2.25}, {0.5f, 0.5},
                                              {0, 0}, {-1.5f, 0},    {1e30f, MaxShots}};
    for (const auto& [rate, mean] : cases) {
        double shots = 0;
        for (int i = 0; i < 10'000; ++i) shots += DrawShots(rate);
        // Whole rates involve no chance and must match exactly. For a rate of 0.5 the mean of
        // 10'000 draws has a standard deviation of 0.005, so 0.02 leaves four of them.
        EXPECT_NEAR(shots / 10'000, mean, std::fmod(mean, 1) == 0 ? 0 : 0.02) << rate;
    }
}

TEST(ConditionRules, TheStartTimeIsUtcAndTakesOnlyItsOwnForm) {
    // In POSIX form this zone is nine hours ahead of UTC, so reading the text as local time would
    // shift the 25.5 below by nine hours.
    setenv("TZ", "XYZ-9", 1);
    tzset();
    StartDateTime start;
    // Impossible dates such as 30 February are refused rather than rolled over to the next month,
    // and a refused text gives zero hours.
    for (const char* text : {"", "13/01/2023 00:00:00", "02/30/2023 00:00:00", "11/14/2023 24:00:00",
                             "2023-11-14 10:00:00", "11/14/2023 10:00:00Z", "-1/14/2023 10:00:00"}) {
        start.Parse(text);
        EXPECT_EQ(start.SpentHours(), 0) << text;
    }
    start.Parse("11/13/2023 20:43:20");
    EXPECT_EQ(start.SpentHours(), 25.5);
    // Both years lie outside what 64-bit nanoseconds since 1970 can hold, so the round trip needs
    // a coarser time type.
    for (const char* text : {"01/01/0001 00:00:00", "12/31/9999 23:59:59"}) {
        start.Parse(text);
        EXPECT_EQ(start.ToString(), text);
    }
}

}  // namespace
