// Derived events and experiments in the whole application, steered by device.json.
#include "Support/Support.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "drive/Home.h"
#include "e2e/Player.h"

namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Player;

// The second game_win makes c2 due. Firebase gets it under its name, and Adjust under the key t1.
constexpr auto CoreEvents =
    R"([{"event_name":"c2","adjust_key":"t1","single_event":true,"event_group":[{"event_name":"game_win","send_threshold":2}]}])";
// Revenue counts at half its value, and the event is due at 0.5, but goes out only with a
// game_win.
constexpr auto UserValue =
    R"([{"event_name":"uv","value_threshold":0.5,"value_rate":0.5,"adjust_key":"t2","activate_event_name":"game_win"}])";
// A payment of 0.25 exceeds 0.0005 and the interstitials' 0.1, but not the 0.25 that it merely
// equals.
constexpr auto Thresholds = R"({"ecpm_threshold":[0.0005,0.25],"interstitial_ecpm_threshold":[0.1]})";
// The weights put everyone into group 3 of "hard". The group of "ui" follows from the remote value
// of k: 10 gives group 1, 20 gives group 2, and others none.
constexpr auto Experiments = R"({
    "localExperiments": [{"id": 12, "experimentName": "hard", "weights": [0, 0, 100]}],
    "remoteExperiments": [{"id": 3, "experimentName": "ui", "variantInfos": [
        {"group": 1, "arguments": [{"key": "k", "value": "10"}]},
        {"group": 2, "arguments": [{"key": "k", "value": "20"}]}]}]})";

// Each value is a string, even where it holds JSON, so that JSON ends up escaped inside the outer
// text.
std::string Serving(const std::map<std::string, std::string>& remoteConfig) {
    return Json{{"remoteConfig", remoteConfig}}.dump();
}

void Win(Player& game) {
    game.BeginWith("4 aaab bbb* a***");
    game.Solve();
    game.WaitForPanel("Victory");
}

// For a start on an existing install, which opens on the home screen instead of the terms.
void WinFromHome(Player& game) {
    game.WaitForScene("GameHome");
    Drive::Home::WaitUntilIdle(game);
    game.Click(Drive::Home::Play);
    game.WaitUntilPlayable();
    Win(game);
}

// As an ad network tells the mediation of it.
void PaidInterstitial() {
    using namespace VeltraMediation::Core;
    // The amount is in millionths, so this is 0.25 USD.
    AdValue value{250'000, "USD"};
    OrbelleMediation::OnAdPaidEvent("unit", ADStyle::Interstitial, Platform::Admob, value, std::nullopt);
}

// In order, over all runs, the events and properties whose names hold any of `parts`, less what the framework adds.
std::vector<std::string> Sent(const std::string& outbox, const std::vector<std::string>& parts) {
    std::vector<std::string> sent;
    for (Json& line : Player::Outbox(outbox)) {
        const std::string name = line.value("name", "");
        // A part may match anywhere in a name, so "ecpm_exceed" also finds
        // "interstitial_ecpm_exceed_0_1".
        if (std::ranges::none_of(parts, [&](const std::string& part) { return name.find(part) != name.npos; }))
            continue;
        // Events carry params and user properties a value. A value may be a plain string, from
        // which nothing can be erased, and which is dumped with its quotes: game_model"12c_3n".
        Json& content = line.contains("params") ? line["params"] : line["value"];
        if (content.is_object()) content.erase("lib_net_status"), content.erase("lib_event_timestamp");
        // The parameters of a win are left out, as these tests compare only its place in the
        // order.
        sent.push_back(name == "game_win" ? name : name + content.dump());
    }
    return sent;
}

std::string File(const std::string& name) {
    return Engine::Files().ReadAll(Testing::DataFolder() / name);
}

// One win in each of three processes. The count has to outlive the first for c2 to follow the
// second win, and the mark of having been sent has to outlive the second to keep the third win
// silent.
TEST(RemoteConfig, TheSecondWinSendsTheCoreEventOnceForGood) {
    Testing::RunEarlierProcess([] {
        Player game({}, Serving({{"core_event_config", CoreEvents}}));
        Drive::Home::Install(game);
        WinFromHome(game);
    });
    Testing::RunEarlierProcess([] {
        Player game;
        WinFromHome(game);
    });
    EXPECT_THAT(
        File("CoreEventRecord"),
        HasSubstr(R"({"eventKey":"c2","<EventName>k__BackingField":"c2","<CoreDict>k__BackingField":{"keys":[],)"
                  R"("values":[]},"<IsAced>k__BackingField":true,"CoreEventGroupStorage":[]})"));
    Player game;
    WinFromHome(game);
    EXPECT_THAT(Sent("firebase", {"game_win", "c2"}),
                ElementsAre("game_win", "game_win", R"(c2{"game_win":2})", "game_win"));
    EXPECT_THAT(Sent("adjust", {"t1"}), ElementsAre("t1{}"));
}

TEST(RemoteConfig, AdRevenueCrossesThresholdsOnceAndWaitsForAWin) {
    Testing::RunEarlierProcess([] {
        // Still behind the terms, where no ad adds revenue of its own.
        Player game({}, Serving({{"user_value_event_config", UserValue}, {"ecpm_event_config", Thresholds}}));
        game.Wait(1);
        // Three payments come to 3 * 0.25 * 0.5 = 0.375, still short of 0.5. The one in the next
        // run makes it exactly 0.5, which is enough.
        for (int i = 0; i < 3; ++i) PaidInterstitial();
    });
    Player game;
    game.Wait(1);
    PaidInterstitial();
    EXPECT_THAT(File("UserValueRecord"), HasSubstr(R"("<RevenueStorage>k__BackingField":[0.5])"));
    // Adjust hears of each payment by itself, whatever the thresholds say: three from the first
    // run and one from this.
    EXPECT_EQ(
        std::ranges::count_if(
            Player::Outbox("adjust"),
            [](const Json& line) { return line.value("source", "") == "applovin_max_sdk" && line["revenue"] == 0.25; }),
        4);

    Win(game);
    // Four payments gave one event per threshold crossed, and none for 0.25, though together they
    // make 1.0: each is compared alone. The user value was complete before the win, but is sent
    // only after it.
    EXPECT_THAT(Sent("firebase", {"game_win", "uv", "ecpm_exceed"}),
                ElementsAre(R"(ecpm_exceed_0_0005{"value":0.25})", R"(interstitial_ecpm_exceed_0_1{"value":0.25})",
                            "game_win", R"(uv{"currency":"USD","value":0.5})"));
    EXPECT_THAT(Sent("adjust", {"t2"}), ElementsAre(R"(t2{"revenue":0.5,"currency":"USD"})"));
}

TEST(RemoteConfig, ExperimentsAreReportedAtEveryStartAndFollowTheServer) {
    Testing::WriteAsset("resources/ExperimentSettings.json", Experiments);
    // 15 is the value of neither variant, so "ui" has no group in this run.
    Testing::RunEarlierProcess([] { Player({}, Serving({{"k", "15"}})).Begin(); });
    EXPECT_EQ(File("ObjectFiles/pkg_exp_hard.json"),
              R"({"id":12,"experimentName":"hard","forceGroup":0,"group":3,"weights":[0,0,100]})");

    // The start does not wait for the fetch, so this run only stores what the next applies.
    const auto toA = R"({"configs": [{"experimentName": "hard", "enable": true, "distributeGroup": 1}]})";
    Testing::RunEarlierProcess([&] {
        Json device = Json::parse(Serving({{"k", "20"}, {"experiments_distribution", toA}}));
        // The answer comes after 3 seconds, when the groups of this run are already reported.
        // Waiting 4 leaves time to store it before the process ends.
        device["remoteFetch"]["delay"] = 3;
        Player({}, device.dump()).Wait(4);
    });
    Player game;
    game.Wait(2);
    const auto join = [](const std::string& group) { return R"(join_exp{"current_group":")" + group + "\"}"; };
    // The letter stands for the group, a for 1, and n for none. Each run reports both experiments.
    // In the third the server's group 1 replaces the stored 3 of "hard", and k = 20 puts "ui" into
    // group 2.
    EXPECT_THAT(Sent("firebase", {"join_exp"}),
                ElementsAre(join("12c"), join("3n"), join("12c"), join("3n"), join("12a"), join("3b")));
    EXPECT_THAT(Sent("firebase", {"game_model"}),
                ElementsAre(R"(game_model"12c_3n")", R"(game_model"12c_3n")", R"(game_model"12a_3b")"));
}

TEST(RemoteConfig, MalformedValuesAndDamagedFilesStopNothing) {
    Testing::WriteAsset("resources/ExperimentSettings.json", Experiments);
    std::filesystem::create_directories(Testing::DataFolder() / "ObjectFiles");
    for (const char* name : {"CoreEventRecord", "CoreEventConditions", "UserValueRecord", "UserValueConditions",
                             "Zel_Storage_ECpmRecord", "ObjectFiles/pkg_exp_hard.json", "ObjectFiles/rem_exp_ui.json",
                             "ObjectFiles/exp_install_meta.json", "ObjectFiles/lib_exp_distributions.json"}) {
        // Each file is cut off in the middle of an array and holds a byte that is not valid UTF-8.
        // The folder has to be made by hand, as no run has come before.
        Engine::Files().Replace(Testing::DataFolder() / name, "{\"id\":[\xff");
    }
    // In turn: nesting deep enough to exhaust the stack of an unbounded recursive parser, text in
    // place of a number, and a number in place of an object. The thresholds are sound, and must
    // work despite their neighbours.
    Player game({}, Serving({{"core_event_config", std::string(100'000, '[')},
                             {"user_value_event_config", R"([{"value_rate": "x"}])"},
                             {"experiments_distribution", "7"},
                             {"ecpm_event_config", Thresholds}}));
    game.Wait(1);
    PaidInterstitial();
    Win(game);
    // With its file damaged, "hard" is drawn again, and the weights lead to group 3 as before.
    // "ui" has no value for k, and so no group.
    EXPECT_THAT(Sent("firebase", {"game_win", "game_model", "interstitial_ecpm"}),
                ElementsAre(R"(interstitial_ecpm_exceed_0_1{"value":0.25})", R"(game_model"12c_3n")", "game_win"));
}

}  // namespace
