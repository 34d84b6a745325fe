#include <numeric>

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Preferences.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Foundation/Experiment/LocalExperiment.h"
#include "Foundation/Experiment/RemoteClient.h"
#include "Foundation/Experiment/RemoteExperiment.h"
#include "Zelkor/Fixture.h"

namespace {

using namespace Foundation::Experiment;
using enum ExperimentGroup;
using Engine::Json;
using ExperimentClient::WhichGroup;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunEarlierProcess;
using testing::ThrowsMessage;

// `k` alone tells the variants apart: a device that serves k as 20 lands in B although it serves
// no `m`, whose expected value is empty in both.
constexpr auto Ui = R"({"id": 3, "experimentName": "ui", "variantInfos": [
    {"group": 1, "arguments": [{"key": "k", "value": "10"}, {"key": "m", "value": ""}]},
    {"group": 2, "arguments": [{"key": "k", "value": "20"}, {"key": "m", "value": ""}]}]})";

// `more` are further members, each ending in a comma.
std::string Local(int id, std::string_view name, std::string_view weights, std::string_view more = "") {
    // Doubled braces stand for literal ones. `more` comes first, which is why its members bring
    // their own commas, and `weights` is pasted unquoted, so it has to be a JSON array already.
    return fmt::format(R"({{{} "id": {}, "experimentName": "{}", "weights": {}}})", more, id, name, weights);
}

std::string Settings(const std::vector<std::string>& locals, const std::vector<std::string>& remotes = {}) {
    // push_back on a missing member creates the array, so a list without entries leaves its member
    // out of the settings altogether.
    Json settings = {{"showLog", true}};
    for (const auto& entry : locals) settings["localExperiments"].push_back(Json::parse(entry));
    for (const auto& entry : remotes) settings["remoteExperiments"].push_back(Json::parse(entry));
    return settings.dump();
}

// The asset has to be in place before Initialize runs. Await passes a failed initialization on as
// an exception, which the tests of failing starts catch.
void Start(const std::string& settings, const Json& device = Json::object(), InitialConfiguration configuration = {}) {
    Testing::WriteAsset("resources/ExperimentSettings.json", settings);
    Testing::StartFramework(device.dump());
    Testing::Await(ExperimentClient::Initialize(std::move(configuration)));
}

// The inner double braces make an object with one member; a single pair there would become the
// array [key, text].
Json Serving(const std::string& key, const std::string& text) {
    return {{"remoteConfig", {{key, text}}}};
}

// From here on the player is a returning one.
void Upgrade() {
    Engine::Application::Info().version = "2.0.0";
}

// The frames let a pending write reach the disk before the file is read. A missing file gives
// "none", so a test can compare the absence of a record just like its text.
std::string Record(const std::string& archive) {
    Testing::RunFrames(2);
    return Engine::Files().ReadIfExists(Testing::DataFolder() / "ObjectFiles" / (archive + ".json")).value_or("none");
}

// Of this run and the earlier ones.
std::vector<std::string> Reports(const std::string& property = "game_model") {
    // A second of running lets queued events reach the outbox. Joins come back as sent, such as
    // "1b" for id 1 in group B, and values of the property get a "=" in front, such as "=1b_2a",
    // so one list shows both kinds in order.
    Testing::RunSeconds(1);
    std::vector<std::string> reports;
    for (const Json& line : StandIns::Outbox::Read("firebase")) {
        if (line.value("name", "") == "join_exp") reports.push_back(line["params"]["current_group"]);
        if (line.value("name", "") == property) reports.push_back("=" + line.value("value", ""));
    }
    return reports;
}

TEST(Grouping, DrawsFollowTheWeights) {
    constexpr int Draws = 100'000;
    // The fixed seed makes the draws, and with them the outcome, repeatable.
    Engine::Random::Seed(12);
    for (const std::vector<int>& weights : {std::vector{1, 1, 1}, {10, 0, 30, 60}, {0, 0, 100}, {1, 199, 300}}) {
        std::vector<int> counts(weights.size());
        // Groups start at 1 and the counts at 0. at() throws if a draw falls outside the weights,
        // where operator[] would write past the vector.
        for (int i = 0; i < Draws; ++i) ++counts.at(static_cast<int>(LocalExperimentHelper::Regroup(weights)) - 1);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const double share = 1.0 * weights[i] / std::accumulate(weights.begin(), weights.end(), 0);
            // Four standard deviations of a binomial count are allowed. For weight 10 of 100 that
            // is 10000 ± 4 × 94.9, about 380. For a weight of 0, or one that makes up the whole
            // sum, the tolerance is 0, so the count must be exact.
            EXPECT_NEAR(counts[i], share * Draws, 4 * std::sqrt(Draws * share * (1 - share))) << weights[i];
        }
    }
    // An empty list, a sum of 0 and a sum beyond int have an exception type each: two weights of
    // 2000000000 make 4000000000, above the limit of 2147483647.
    EXPECT_THROW(LocalExperimentHelper::Regroup({}), std::invalid_argument);
    EXPECT_THROW(LocalExperimentHelper::Regroup(std::vector{0, 0}), std::out_of_range);
    EXPECT_THROW(LocalExperimentHelper::Regroup(std::vector{2'000'000'000, 2'000'000'000}), std::overflow_error);
}

TEST(Grouping, WeightsAgreeWhenOneListIsAMultipleOfTheOther) {
    // In the last pair 1 × 0 is 0 and 65536 × 65536 is 4294967296, which also becomes 0 in 32
    // bits, so cross products of that width would miss the conflict.
    const std::tuple<std::vector<int>, std::vector<int>, bool> cases[] = {
        {{1, 1}, {2, 2}, false}, {{50, 50}, {60, 50}, false}, {{0, 5}, {0, 5}, false},
        {{2, 4}, {3, 6}, true},  {{50, 50}, {40, 60}, true},  {{0, 5}, {0, 10}, true},
        {{0, 5}, {1, 5}, true},  {{1, 1}, {1, 1, 1}, true},   {{1, 65536}, {65536, 0}, true},
    };
    for (const auto& [one, other, conflict] : cases) {
        // Asked both ways round, since the answer must not depend on which list belongs to the
        // entry.
        EXPECT_EQ(LocalExperiment({.weights = one}).IsConflict(other), conflict) << testing::PrintToString(other);
        EXPECT_EQ(LocalExperiment({.weights = other}).IsConflict(one), conflict) << testing::PrintToString(other);
    }
}

TEST(Grouping, ChangedWeightsAreMetByTheEntrysStrategy) {
    struct Case {
        const char* weights;
        // With 1, a returning player keeps the stored group and a new one is drawn again; with 2,
        // a returning player is drawn again as well. The case with 0 has weights in proportion to
        // the stored ones, so there is no conflict to settle.
        int strategy;
        bool returning;
        // "[0, 1]" has no third group, so even strategy 1 cannot keep C there, and the draw gives
        // B.
        ExperimentGroup expected;
    };
    // The player was drawn into C, and the new weights could only draw another group.
    const Case cases[] = {
        {"[2, 0, 0]", 0, true, C},  // In proportion, going by the stored weights below.
        {"[0, 1, 0]", 1, true, C}, {"[0, 1, 0]", 1, false, B}, {"[0, 1, 0]", 2, true, B}, {"[0, 1]", 1, true, B},
    };
    // An empty start comes first, so none of the cases below is the first run on this data folder.
    RunEarlierProcess([] { Start("{}"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} by strategy {}", c.weights, c.strategy));
        // The record is found by name: its id of 9 differs from the entry's 1 and is expected to
        // be rewritten.
        Engine::Files().Replace(Testing::DataFolder() / "ObjectFiles/pkg_exp_x.json",
                                R"({"id":9,"experimentName":"x","forceGroup":0,"group":3,"weights":[1,0,0]})");
        // Without this, the key set for a returning player would carry over into the case of the
        // new one.
        std::filesystem::remove(Testing::DataFolder() / "preferences.json");
        RunEarlierProcess([&] {
            // Set before the start, because the strategy is applied while the client initializes.
            if (c.returning) Engine::Preferences::Default().Set("keyUser", 1);
            Start(Settings({Local(1, "x", c.weights, fmt::format(R"("strategy": {},)", c.strategy))}));
            EXPECT_EQ(WhichGroup("x"), c.expected);
            const Json stored = {{"id", 1},
                                 {"experimentName", "x"},
                                 {"forceGroup", 0},
                                 {"group", c.expected},
                                 {"weights", Json::parse(c.weights)}};
            // The record takes the entry's id and weights even where C is kept. Whole texts are
            // compared, so the members above stand in the order of the file.
            EXPECT_EQ(Record("pkg_exp_x"), stored.dump());
        });
    }
}

TEST(Grouping, AConflictWithoutAStrategyFailsTheStartAndKeepsTheRecord) {
    RunEarlierProcess([] { Start(Settings({Local(2, "x", "[0, 1]")})); });
    // The earlier [0, 1] put the player into B, and [1, 0] is not in proportion to it. "before"
    // stands first in the list and is grouped by the time "x" fails, so its group can be read
    // although the client is not initialized.
    EXPECT_THAT([] { Start(Settings({Local(1, "before", "[1]"), Local(2, "x", "[1, 0]")})); },
                ThrowsMessage<std::exception>("Grouping Conflict!"));
    EXPECT_FALSE(ExperimentClient::IsInitialized());
    EXPECT_EQ(WhichGroup("before"), A);
    EXPECT_THAT(Record("pkg_exp_x"), HasSubstr(R"("group":2,"weights":[0,1])"));
}

TEST(Grouping, TheTargetOnlyDecidesWhoGetsIn) {
    // 1 admits a player on the first install, 2 one who has upgraded, and 3 neither of them.
    const auto onlyNew = R"("targetObject": 1,)", onlyUpgraded = R"("targetObject": 2,)";
    std::vector entries = {Local(1, "new", "[1]", onlyNew), Local(2, "old", "[1]", onlyUpgraded),
                           Local(3, "nobody", "[1]", R"("targetObject": 3,)")};
    RunEarlierProcess([&] {
        Start(Settings(entries));
        EXPECT_THAT(Reports(), ElementsAre("1a", "=1a"));
        // A refused player gets no record, so this entry can still admit them after the upgrade.
        EXPECT_EQ(Record("pkg_exp_old"), "none");
    });
    Upgrade();
    // The target is that of "new", but there is no record: the upgraded player stays in "new"
    // through its stored group and is kept out of this one, hence no 4 in the report.
    entries.push_back(Local(4, "newer", "[1]", onlyNew));
    Start(Settings(entries));
    EXPECT_EQ(Reports().back(), "=1a_2a");
}

TEST(Grouping, AVersionLeftByAnOlderLibraryMakesThePlayerAReturningOne) {
    // Nothing else here tells of an earlier install, so the preference alone makes the player a
    // returning one. Its value moves to exp_install_meta and the key is removed.
    Engine::Preferences::Default().Set("lib_first_install_ver", std::string("0.9"));
    Start(Settings({Local(1, "new", "[1]", R"("targetObject": 1,)")}));
    EXPECT_EQ(WhichGroup("new"), Invalidate);
    EXPECT_EQ(Record("exp_install_meta"), R"({"installVersion":"0.9"})");
    EXPECT_FALSE(Engine::Preferences::Default().Contains("lib_first_install_ver"));
}

TEST(Grouping, AStoredGroupThatDoesNotExistIsNeverReported) {
    RunEarlierProcess([] { Start("{}"); });
    // In "a" group 7 is beyond the two weights, so it is drawn again, and [0, 1] gives B in spite
    // of the forceGroup of 1. In "b" the forced 9 is ignored and the stored A stays, although its
    // weight is 0. For "ui" neither 3 nor -4 is a variant, which leaves no group.
    const std::pair<const char*, const char*> records[] = {
        {"pkg_exp_a", R"({"id":1,"experimentName":"a","forceGroup":1,"group":7,"weights":[0,1]})"},
        {"pkg_exp_b", R"({"id":2,"experimentName":"b","forceGroup":9,"group":1,"weights":[0,1]})"},
        {"rem_exp_ui", R"({"id":3,"experimentName":"ui","forceGroup":3,"group":-4})"},
    };
    for (const auto& [name, text] : records) {
        Engine::Files().Replace(Testing::DataFolder() / "ObjectFiles" / (name + std::string(".json")), text);
    }
    Start(Settings({Local(1, "a", "[0, 1]"), Local(2, "b", "[0, 1]")}, {Ui}));
    EXPECT_EQ(Reports().back(), "=1b_2a_3n");
    EXPECT_EQ(Record("rem_exp_ui"), R"({"id":3,"experimentName":"ui","forceGroup":0,"group":0})");
}

TEST(ExperimentClient, SkipsInvalidAndFilteredEntriesAndTakesMigratedGroups) {
    const Testing::LogCapture log;
    const std::string one = R"({"group": 1, "arguments": [{"key": "k"}]})";
    const auto remote = [](const std::string& variants) {
        return R"({"id": 9, "experimentName": "r", "variantInfos": [)" + variants + "]}";
    };
    // Six entries are invalid: an id of 1000, a blank name, no weights, no variants, a variant
    // without a group, and variants whose keys differ. "moved" takes the migrated B although its
    // weights could only draw A; "beyond" has a single group, so B does not exist there and A is
    // drawn.
    Start(Settings({Local(1000, "big", "[1]"), Local(1, " ", "[1]"), Local(2, "light", "[]"), Local(4, "out", "[1]"),
                    Local(5, "moved", "[1, 0]"), Local(6, "beyond", "[1]")},
                   {remote(""), remote(R"({"arguments": [{"key": "k"}]})"),
                    remote(one + R"(, {"group": 2, "arguments": [{"key": "k"}, {"key": "m"}]})")}),
          Json::object(),
          {.Filter = [](const std::string& name) { return name != "out"; },
           .MigrateCallback = [](const std::string&) { return B; }});
    EXPECT_THAT(Reports(), ElementsAre("5b", "6a", "=5b_6a"));
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("] is not correct!filter it")).Times(6));
    EXPECT_TRUE(log.Contains("experiment:[out] is filtered by delegate."));
}

TEST(ExperimentClient, NoExperimentsAreReportedAsNull) {
    RunEarlierProcess([] {
        Start(R"({"customReportProperty": " "})");
        // Called for the second it runs, in which the report gets out before this process ends.
        Reports();
    });
    Start(R"({"customReportProperty": "mine"})");
    EXPECT_TRUE(ExperimentClient::IsInitialized());
    // The blank name fell back to game_model in the earlier run. The outbox spans both runs, so a
    // single entry here also shows that the second run did not report to game_model.
    EXPECT_THAT(Reports(), ElementsAre("=null"));
    EXPECT_THAT(Reports("mine"), ElementsAre("=null"));
}

TEST(ExperimentClient, BadSettingsFailTheStart) {
    // In the last case the local entry and Ui both have the id 3: ids must differ across the two
    // lists, not just within one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "parsing to object failed"},
        {"[]", "parsing to object failed"},
        {Settings({Local(3, "x", "[1]")}, {Ui}), "the id [3] cannot be repeated."},
    };
    for (const auto& [settings, message] : cases) {
        RunEarlierProcess(
            [&] { EXPECT_THAT([&] { Start(settings); }, ThrowsMessage<std::exception>(HasSubstr(message))); });
    }
}

TEST(ExperimentClient, AForcedGroupIsReportedOnceAndLastsOnlyIfStored) {
    const auto settings = Settings({Local(1, "x", "[1, 0]"), Local(2, "y", "[1, 0]")}, {Ui});
    RunEarlierProcess([&] {
        using ExperimentClient::SwitchExperimentIntoGroupForce;
        Start(settings);
        EXPECT_THROW(SwitchExperimentIntoGroupForce("x", C, true), std::out_of_range);
        EXPECT_THROW(SwitchExperimentIntoGroupForce("z", A, true), std::invalid_argument);
        SwitchExperimentIntoGroupForce("x", B, true);
        SwitchExperimentIntoGroupForce("x", B, true);
        SwitchExperimentIntoGroupForce("y", B, false);
        SwitchExperimentIntoGroupForce("ui", A, true);
        // Four entries come from the start and two from each switch that changes a group: the join
        // and the new summary. The second switch of x to B adds none.
        EXPECT_THAT(Reports(), ElementsAre("1a", "2a", "3n", "=1a_2a_3n", "1b", "=1b_2a_3n", "2b", "=1b_2b_3n", "3a",
                                           "=1b_2b_3a"));
    });
    Start(settings);
    const auto reported = Reports();
    // x and ui keep their stored switches, while y, switched without storing, is back in the A
    // that [1, 0] draws.
    EXPECT_EQ(reported.back(), "=1b_2a_3a");

    LocalExperimentHelper::ClearForceGroup(*ExperimentClient::GetLocalExperiment("x"));
    EXPECT_THAT(Record("pkg_exp_x"), HasSubstr(R"("forceGroup":0)"));
    ExperimentClient::CloseExperiment("y");
    ExperimentClient::CloseExperiment("ui");
    EXPECT_EQ(WhichGroup("y"), Invalidate);
    EXPECT_EQ(Record("pkg_exp_y") + Record("rem_exp_ui"), "nonenone");
    // Clearing a forced group and closing experiments have sent no events.
    EXPECT_EQ(Reports(), reported);
}

TEST(RemoteExperiment, WithoutAWaitItMatchesWhatAnEarlierRunFetched) {
    RunEarlierProcess([] {
        Start(Settings({}, {Ui}), Serving("k", "20"));
        // at() and the cast to a reference throw if the experiment is missing or of another kind.
        const auto& ui = dynamic_cast<RemoteExperiment&>(*ExperimentClient::GetAllOpenedExperiments().at(0));
        EXPECT_EQ(ui.Group(), B);
        EXPECT_EQ(ui.GetEntriesDesc(), "k=20\nm=\n");
    });
    Json slow = Serving("k", "10");
    // The device would now serve 10, which means A, but after 5 seconds, so B has to come from the
    // 20 fetched earlier. Start is not used because a second of running goes between the
    // framework's start and Initialize.
    slow["remoteFetch"]["delay"] = 5;
    Testing::WriteAsset("resources/ExperimentSettings.json", Settings({}, {Ui}));
    Testing::StartFramework(slow.dump());
    Testing::RunSeconds(1);
    Testing::Await(ExperimentClient::Initialize({.RemoteTimeoutInMs = 0}));
    EXPECT_EQ(WhichGroup("ui"), B);
}

TEST(RemoteExperiment, DebugModeReadsTheDebugSource) {
    // The two sources disagree: 10 from the local list means A, 20 from the server B.
    Testing::ChangeSetting("RemoteConfigSetting",
                           R"({"Debug": true, "ConfigList": [{"Key": "k", "LocalValueString": "10"}]})");
    Start(R"({"debugMode": true, "remoteExperiments": [)" + std::string(Ui) + "]}", Serving("k", "20"));
    EXPECT_EQ(WhichGroup("ui"), A);
}

TEST(RemoteExperiment, AFailedOrImpossibleFetchDoesNotFailTheStart) {
    RunEarlierProcess([] {
        Start("{}", {{"remoteFetch", {{"outcome", "Fail"}}}});
        EXPECT_EQ(RemoteClient::State(), RemoteClient::RemoteDataState::Failed);
        // Added after the fetch has failed, so a call to it would be wrong and fails the test.
        RemoteClient::AddOnRemoteFetchSuccessEvent([] { ADD_FAILURE(); });
    });
    Testing::ChangeSetting("RemoteConfigSetting", R"({"FirebaseSetting": {"Enable": false}})");
    Start("{}");
    EXPECT_TRUE(ExperimentClient::IsInitialized());
}

// Sends x to B, which weights of [1, 0] could not draw, so B shows that the distribution was
// applied.
constexpr auto ToB = R"({"configs": [{"experimentName": "x", "enable": true, "distributeGroup": 2}]})";

TEST(Distribution, AppliesTheLastEntryThatAdmitsThePlayerOverAForcedGroup) {
    // The second entry wins. Group 4 stands before it, and none of the later ones applies:
    // distributeObject 2 and 7 do not admit this first-run player, group 5 is beyond four weights,
    // one entry is not enabled, one is null, and "ui" is a remote experiment, which stays without
    // a group.
    Start(Settings({Local(1, "x", "[1, 0, 0, 0]")}, {Ui}), Serving("experiments_distribution", R"({"configs": [
        {"experimentName": "x", "enable": true, "distributeGroup": 4},
        {"experimentName": "x", "enable": true, "distributeGroup": 2, "distributeObject": 1},
        {"experimentName": "x", "enable": true, "distributeGroup": 3, "distributeObject": 2},
        {"experimentName": "x", "enable": true, "distributeGroup": 3, "distributeObject": 7},
        {"experimentName": "x", "enable": true, "distributeGroup": 5},
        {"experimentName": "x", "distributeGroup": 3},
        null,
        {"experimentName": "ui", "enable": true, "distributeGroup": 1}]})"));
    EXPECT_EQ(Reports().back(), "=1b_3n");
    ExperimentClient::SwitchExperimentIntoGroupForce("x", C, true);
    EXPECT_EQ(WhichGroup("x"), B);
    EXPECT_EQ(ExperimentClient::GetLocalExperiment("x")->GroupSource(), GroupSource::DistributeGroup);
    // The forced C is stored but has no effect while the distribution holds. The record keeps the
    // drawn group 1, so the distributed B is not written to it.
    EXPECT_THAT(Record("pkg_exp_x"), HasSubstr(R"("forceGroup":3,"group":1)"));
}

TEST(Distribution, OneThatMissesTheTimeOutAppliesFromTheNextStart) {
    const auto settings = Settings({Local(1, "x", "[1, 0]")});
    Json device = Serving("experiments_distribution", ToB);
    device["remoteFetch"]["delay"] = 2;
    RunEarlierProcess([&] {
        const double began = Engine::Clock::Realtime();
        Start(settings, device, {.RemoteTimeoutInMs = 500});
        // The wait ends with the limit of 0.5 seconds and not with the fetch at 2; up to 0.2
        // seconds more are allowed for the rest of the start.
        EXPECT_NEAR(Engine::Clock::Realtime() - began, 0.6, 0.1);
        // Long enough for the fetch to arrive, yet x stays in A: the distribution does not move a
        // player in the middle of a run.
        Testing::RunSeconds(3);
        EXPECT_EQ(WhichGroup("x"), A);
    });
    // The fetch is again 2 seconds away and nothing waits for it, so B has to come from what the
    // earlier run stored.
    Start(settings, device, {.RemoteTimeoutInMs = 0});
    EXPECT_EQ(WhichGroup("x"), B);
}

TEST(Distribution, OnlyAnEmptyOrNullValueClearsTheStoredOne) {
    const auto settings = Settings({Local(1, "x", "[1, 0]")});
    // A fetch without the key, or with a value of the wrong shape, leaves the stored distribution
    // and x in B. The last two cases clear it, which puts x back into its drawn A.
    const std::tuple<const char*, const char*, ExperimentGroup> cases[] = {
        {"another_key", "", B},
        {"experiments_distribution", R"({"configs": 5})", B},
        {"experiments_distribution", "", A},
        {"experiments_distribution", "null", A},
    };
    for (const auto& [key, text, expected] : cases) {
        // Stores the distribution afresh for each case, since some of them remove it.
        RunEarlierProcess([&] { Start(settings, Serving("experiments_distribution", ToB)); });
        RunEarlierProcess([&] {
            Start(settings, Serving(key, text));
            EXPECT_EQ(WhichGroup("x"), expected) << key << '=' << text;
        });
    }
}

}  // namespace
