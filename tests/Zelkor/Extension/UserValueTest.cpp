/*
 * Drives the reporter that adds up ad revenue and sends value events when a condition's threshold
 * is reached, and the eCPM events that compare single impressions with lists of thresholds. Tests
 * feed impressions through Earn and read events and attribution tokens from Take. Sums, parked
 * values, activations and fired thresholds are stored, so many tests use an earlier run to prepare
 * the state for the one under test.
 */
#include "Engine/Core/Application.h"
#include "Zelkor/Extension/Launch.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::Launch;
using testing::SizeIs;
using ADStyle = Launch::ADStyle;

std::map<std::string, std::string> Remote(std::string conditions) {
    return {{"user_value_event_config", std::move(conditions)}};
}

// Unlike the list that Remote takes, this value is a single object with one threshold list per ad
// format.
std::map<std::string, std::string> Thresholds(std::string condition) {
    return {{"ecpm_event_config", std::move(condition)}};
}

// Value("new", "2.5") gives new => {currency:USD,value:2.5}, the text that Take returns for such
// an event.
std::string Value(std::string_view name, std::string_view value) {
    return fmt::format("{} => {{currency:USD,value:{}}}", name, value);
}

TEST(UserValue, AFiringCarriesTheWholeSumUnderTheConditionsPresentName) {
    Testing::RunEarlierProcess([] {
        Launch run(Remote(R"([{"event_key": "k", "event_name": "old", "value_threshold": 1}])"));
        run.Earn(500'000);
        // Negative revenue is not subtracted: the record below still holds 0.5.
        run.Earn(-500'000);
    });
    EXPECT_EQ(Launch::File("UserValueRecord"),
              R"({"<StartDateTimeString>k__BackingField":"11/14/2023 22:13:20","<RevenueInfos>k__BackingField":[)"
              R"({"eventKey":"k","<EventName>k__BackingField":"old","<IsAced>k__BackingField":false,)"
              R"("<TotalRevenue>k__BackingField":0.5,"<IsActivated>k__BackingField":false,)"
              R"("<RevenueStorage>k__BackingField":[]}]})");

    Launch run(Remote(R"([{"event_key": "k", "event_name": "new", "value_threshold": 1, "adjust_key": "t"},
                          {"event_name": "once", "value_threshold": 1, "single_event": true, "multi_shots_rate": 2},
                          {"event_name": "later", "value_threshold": 0, "value_begin": 5},
                          {"event_name": "no threshold"}])"));
    // new has 0.5 from the earlier run, so it fires with 2.5, once and with the whole sum,
    // although that is more than twice its threshold. once starts from nothing and sends its 2
    // twice because of its rate. later opens at hour 5, and a condition without a threshold does
    // not fire.
    run.Earn(2'000'000);
    EXPECT_THAT(run.Take(), ElementsAre(Value("new", "2.5"), "t 2.5 USD", Value("once", "2"), Value("once", "2")));
    // new began again from zero, so 0.5 is not enough and the next 0.5 makes exactly 1. once is a
    // single event and stays silent from here on.
    run.Earn(500'000);
    EXPECT_THAT(run.Take(), IsEmpty());
    run.Earn(500'000);
    EXPECT_THAT(run.Take(), ElementsAre(Value("new", "1"), "t 1 USD"));
}

TEST(UserValue, PlatformListsMeanTheSameAfterAFailedFetch) {
    const auto check = [](Launch& run) {
        const auto all = Value("all", "1"), none = Value("none", "1"), some = Value("some", "1");
        run.Earn(1'000'000, 3);
        EXPECT_THAT(run.Take(), ElementsAre(all, some));
        run.Earn(1'000'000, 4);
        EXPECT_THAT(run.Take(), ElementsAre(all));
        // Network id -1 passes any of the three lists, even the empty one that networks 3 and 4 do
        // not pass.
        run.Earn(1'000'000, -1);
        EXPECT_THAT(run.Take(), ElementsAre(all, none, some));
    };
    Testing::RunEarlierProcess([&] {
        Launch run(Remote(R"([{"event_name": "all", "value_threshold": 0},
                              {"event_name": "none", "value_threshold": 0, "target_platforms": []},
                              {"event_name": "some", "value_threshold": 0, "target_platforms": [2, 3]}])"));
        check(run);
    });
    const auto stored = Engine::Json::parse(Launch::File("UserValueConditions"))["<DataList>k__BackingField"];
    // An absent list admits all networks and an empty one does not, so storing the absent list as
    // [] would silence this condition in the next run.
    EXPECT_FALSE(stored[0].contains("target_platforms"));

    Launch run({}, Launch::FailedFetch);
    check(run);
}

TEST(UserValue, ParkedValuesGoAtAMinuteCheckOrAtTheStart) {
    const auto remote =
        Remote(R"([{"event_name": "day1", "value_threshold": 0, "time_limit_begin": 24, "adjust_key": "t"},
                                   {"event_name": "day2", "value_threshold": 0, "time_limit_begin": 48}])");
    Testing::RunEarlierProcess([&] {
        Launch run(remote);
        run.Earn(1'000'000);
        run.Earn(2'000'000);
        // Both windows are still closed at 23 hours. At 25 the values of day1 go out one by one,
        // not as a sum, and here parked values do carry their token.
        Launch::CheckAt(23);
        EXPECT_THAT(run.Take(), IsEmpty());
        Launch::CheckAt(25);
        EXPECT_THAT(run.Take(), ElementsAre(Value("day1", "1"), "t 1 USD", Value("day1", "2"), "t 2 USD"));
    });
    Launch::SetHours(49);
    // Take follows the start directly, with no minute check in between, so the start itself must
    // have released the values.
    EXPECT_THAT(Launch(remote).Take(), ElementsAre(Value("day2", "1"), Value("day2", "2")));
}

TEST(UserValue, ActivationReleasesUpTo256ValuesAndLasts) {
    const auto remote = Remote(R"([{"event_name": "uv", "value_threshold": 0, "activate_event_name": "go"},
                                   {"event_name": "x", "activate_event_name": "other"}])");
    Testing::RunEarlierProcess([&] {
        Launch run(remote);
        // One more than the 256 values that are kept while the condition waits for its activating
        // event.
        for (int i = 0; i < 257; ++i) run.Earn(1'000'000);
        run.Send("other");
        EXPECT_THAT(run.Take(), IsEmpty());
        // The second go finds nothing left to release, so the count stays at 256.
        run.Send("go", 2);
        EXPECT_THAT(run.Take(), SizeIs(256));
    });
    Launch run(remote);
    // The activation was stored, so this value is sent at once without another go.
    run.Earn(2'000'000);
    EXPECT_THAT(run.Take(), ElementsAre(Value("uv", "2")));
}

TEST(UserValue, AValueEventThatActivatesItsOwnStateIsNotSentTwice) {
    Launch run(Remote(R"([{"event_name": "uv", "value_threshold": 0, "time_limit_begin": 1},
                          {"event_name": "x", "activate_event_name": "uv"}])"));
    run.Earn(1'000'000);
    run.Earn(2'000'000);
    // uv is both the event being released and the one that x waits for, so an activation is due
    // while parked values are going out. Each value must still be sent once.
    Launch::CheckAt(2);
    EXPECT_THAT(run.Take(), ElementsAre(Value("uv", "1"), Value("uv", "2")));
}

TEST(UserValue, AnEmptyOrMalformedValueWipesTheConditions) {
    for (const auto& [text, errors] : {std::pair{"", 0}, {"null", 0}, {R"([{"target_platforms": [null]}])", 1}}) {
        SCOPED_TRACE(text);
        // Stores a condition again for each case, because the case before has wiped it. Core event
        // conditions would survive the same values.
        Testing::RunEarlierProcess([] { Launch run(Remote(R"([{"event_name": "uv", "value_threshold": 0}])")); });
        Testing::RunEarlierProcess([&] {
            Launch run(Remote(text));
            run.Earn(1'000'000);
            EXPECT_THAT(run.Take(), IsEmpty());
            EXPECT_EQ(Engine::Log::ErrorCount(), errors);
        });
        EXPECT_EQ(Launch::File("UserValueConditions"), R"({"<DataList>k__BackingField":[]})");
    }
}

TEST(UserValue, EveryImpressionReachesAttributionInSinglePrecision) {
    Launch run({});
    for (const std::int64_t micros : {100'000, -250'000}) {
        VeltraMediation::Core::OrbelleMediation::Instance().OnAdRevenuePaidEvent(
            {.UnitId = "unit", .AdValue = {micros, "EUR"}, .PlacementName = "win", .NetworkName = "net"});
    }
    const auto lines = Testing::Lines("adjust", "adRevenue");
    ASSERT_THAT(lines, SizeIs(2));
    // 100'000 millionths is 0.1, which a float holds as 0.10000000149011612. The -0.25 below is
    // exact in binary and shows that negative revenue is passed on here.
    EXPECT_EQ(lines[0].dump(), R"({"call":"adRevenue","source":"applovin_max_sdk","revenue":0.10000000149011612,)"
                               R"("currency":"EUR","network":"net","unit":"unit","placement":"win"})");
    EXPECT_EQ(lines[1]["revenue"], -0.25);
    EXPECT_THROW(run.Earn(1, 7, ADStyle::UnKnown), std::out_of_range);
}

TEST(ECpm, EachFormatHasItsListAndEachThresholdFiresOnce) {
    Testing::RunEarlierProcess([] {
        Launch run(Thresholds(R"({"ecpm_threshold": [1, 0.00001, 1, 2], "banner_ecpm_threshold": [0.1],
                                  "rewarded_ecpm_threshold": [0.30000000000000004, 5]})"));
        run.Earn(2'000'000, 7, ADStyle::Reward);
        // The value 2 must be greater than a threshold, so 2 itself does not fire, nor does 5, and
        // the repeated 1 fires once. In the name the point becomes an underscore and small numbers
        // are written out without an exponent.
        EXPECT_THAT(run.Take(), ElementsAre("ecpm_exceed_1 => {value:2}", "ecpm_exceed_0_00001 => {value:2}",
                                            "rewarded_ecpm_exceed_0_30000000000000004 => {value:2}"));
    });
    // The thresholds are those that the earlier fetch activated.
    Launch run({}, Launch::FailedFetch);
    // Reward has used up its lists, and Interstitial has just the common one, whose fired
    // thresholds are on record for all formats.
    run.Earn(2'000'000, 7, ADStyle::Reward);
    run.Earn(2'000'000, 7, ADStyle::Interstitial);
    EXPECT_THAT(run.Take(), IsEmpty());
    run.Earn(2'000'000, 7, ADStyle::Banner);
    EXPECT_THAT(run.Take(), ElementsAre("banner_ecpm_exceed_0_1 => {value:2}"));
    EXPECT_THAT(Launch::File("Zel_Storage_ECpmRecord"),
                HasSubstr(R"("bannerInfo":{"key":"banner_ecpm","acedRevenues":[0.1]})"));
}

TEST(ECpm, AnInternalBuildMakesUpTheRevenue) {
    Engine::Application::Info().identifier = "com.example.quillmere.inner";
    Launch run(Thresholds(R"({"ecpm_threshold": [0.009, 1]})"));
    // Neither amount is used: 0 would exceed nothing and 9 would exceed the threshold of 1 too.
    // The event's value is not known beforehand, so just the name is compared.
    run.Earn(0);
    run.Earn(9'000'000);
    EXPECT_THAT(run.Take(), ElementsAre(HasSubstr("ecpm_exceed_0_009")));
}

TEST(UserValue, WithoutItsSettingsItIsStillMade) {
    EXPECT_EQ(Zelkor::Extension::UserValueEvent::UserValueEventReporter().ExtensionSetting(), nullptr);
}

}  // namespace
