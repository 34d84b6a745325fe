#include <future>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Core/Workers.h"
#include "StandIns/Commands.h"
#include "VeltraMediation/Core/Debugger/MediationDebugger.h"
#include "VeltraMediation/Core/Debugger/PlacementRequestStateControl.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Extension/Command/CommandBridge.h"

namespace Testing::Sdk {
namespace {

using Engine::Files;
using Engine::Json;
using Engine::LogType;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace MediationDebugger::PlacementRequestStateControl;

// The package name has to be in place before the SDK initializes. With the ending ".test" the
// monitor mode works; without it the mode is stored but has no effect.
void StartIn(const char* package) {
    Engine::Application::Info().identifier = package;
    InstallDevice();
    Await(Initialize());
}

// A nullopt does not tell success from failure: commands without an answer return it too. Tests of
// bad input therefore also look at the log or the state.
std::optional<std::string> Send(const std::string& command) {
    return StandIns::Commands::Run("vm://cmd/" + command);
}

// Throws if the command gave no answer, so a failed dump ends the test instead of passing as empty
// JSON.
Json Dump() {
    return Json::parse(Send("read_mediation_config").value());
}

TEST(Commands, OnlyTheExactAddressCounts) {
    StartIn("org.example.game");
    for (const char* other : {"vm://other/show_log", "http://cmd/show_log", "vm://cmd:1/show_log", "vm://cmd/show_log/",
                              "vm://cmd/SHOW_LOG", "show_log", "vm://cmd/cs_level_indexes"}) {
        EXPECT_EQ(CommandBridge::ExecuteCmdFromAndroid(other), std::nullopt) << other;
        EXPECT_FALSE(Facade().IsShowLog()) << other;
    }
    EXPECT_EQ(CommandBridge::ExecuteCmdFromAndroid(""), "");
    // The scheme matches in any case, unlike the command name. The answer is nullopt as for a
    // rejected address, so only the flag shows that the command ran.
    EXPECT_EQ(StandIns::Commands::Run("VM://cmd/show_log"), std::nullopt);
    EXPECT_TRUE(Facade().IsShowLog());

    EXPECT_EQ(CommandBridge::SendCmdToAndroid("ping"), "");
    EXPECT_EQ(Lines("ads", "sendCmd2Android").at(0)["command"], "ping");
}

TEST(Commands, ChangeTheMonitorModeUnlessTheTypeIsBad) {
    StartIn("org.example.game.test");
    Send("change_ad_monitor_mode?type=2");
    EXPECT_TRUE(Facade().IsMonitorAdOn());
    EXPECT_FALSE(Facade().UsePrefabAd());
    // %31 is the escaped digit 1, so the value must be unescaped before it is parsed. Type 1 turns
    // on both flags, where type 2 left the prefab one off.
    Send("change_ad_monitor_mode?type=%31");
    // Values on both sides of the range, a non-number and a missing parameter. 4294967296 is 2^32,
    // which would pass as 0 if it were cut to 32 bits. Each has to leave type 1 in force.
    for (const std::string query : {"?type=3", "?type=-1", "?type=x", "?type=4294967296", ""}) {
        const LogCapture log;
        EXPECT_EQ(Send("change_ad_monitor_mode" + query), std::nullopt);
        EXPECT_THAT(log.Lines(LogType::Exception),
                    ElementsAre(HasSubstr("Please check vm://cmd/change_ad_monitor_mode" + query + " for type.")));
        EXPECT_TRUE(Facade().IsMonitorAdOn() && Facade().UsePrefabAd());
    }
}

TEST(Commands, AReleasePackageHasNoMonitor) {
    StartIn("org.example.game");
    Send("change_ad_monitor_mode?type=1");
    // The stored mode and the effective one differ here: the dump shows 1 while both facade flags
    // stay off.
    EXPECT_EQ(Dump()["ad_monitor_mode"], 1);
    EXPECT_FALSE(Facade().IsMonitorAdOn() || Facade().UsePrefabAd());
}

TEST(Commands, PauseAndResumeOnePlacement) {
    StartIn("org.example.game.test");
    // The steps build on each other. State 3 is unknown and leaves the pause from 0 in place, and
    // the blank state likewise keeps the single resume set by 2.
    const struct {
        const char* state;
        bool paused, once;
    } steps[] = {{"0", true, false}, {"3", true, false}, {"2", false, true}, {"", false, true}, {"1", false, false}};
    for (const auto& [state, paused, once] : steps) {
        Send(fmt::format("change_placement_request_state?placement_id=27505&state={}", state));
        EXPECT_EQ(IsPauseState("27505"), paused) << state;
        EXPECT_EQ(StateOf("27505") == State::ResumeOnce, once) << state;
        EXPECT_TRUE(IsResumeState("27506"));
    }
}

TEST(Commands, TheDumpHoldsTheThreeConfigurations) {
    StartIn("org.example.game.test");
    const Engine::Path monitorFile = DataFolder() / "_monitor_config_m.json";
    Files().WriteAll(monitorFile, "");
    Json dump = Dump();
    // Swaps the large default configuration for 0 after counting its controllers, so that the rest
    // can be compared as exact text, key order included.
    EXPECT_EQ(std::exchange(dump["ad_config"]["default_"], 0)["data"]["controller"].size(), 3u);
    EXPECT_EQ(dump.dump(), R"({"log_on":false,"ads_app_id":"4107","ad_monitor_mode":0,"version_code":2168,)"
                           R"("version_name":"VM_6.6.2","ad_config":{"default_":0,"cached":null,"monitor":null,)"
                           R"("monitor_file_path":")" +
                               monitorFile.string() + "\"}}");

    Files().WriteAll(monitorFile, R"({"status": "monitor"})");
    Files().WriteAll(Facade().CacheFilePath(), R"({"status": "cache"})");
    EXPECT_EQ(Dump()["ad_config"]["monitor"]["status"], "monitor");
    EXPECT_EQ(Dump()["ad_config"]["cached"]["status"], "cache");

    // Broken JSON in one file fails the whole dump with one logged exception, rather than leaving
    // that part null.
    Files().WriteAll(monitorFile, "{");
    const LogCapture log;
    EXPECT_EQ(Send("read_mediation_config"), std::nullopt);
    EXPECT_THAT(log.Lines(LogType::Exception), testing::SizeIs(1));
}

TEST(Commands, AReloadTakesOnlyASoundFileWithTheMonitorOn) {
    StartIn("org.example.game.test");
    // Returns the conf_id that now serves the placement, which tells whether the written file or
    // the default configuration is in use. The frames let the reload take effect before it is
    // read.
    const auto reload = [](std::string_view file) {
        Files().WriteAll(Facade().PhoneMonitorConfigFilePath(), file);
        Send("reload_mediation_config");
        RunFrames(3);
        return RequestParameter(ADStyle::Reward, "home", "27506").Controller.conf_id;
    };
    const auto sound = R"({"data": {"controller": [{"app_placement_id": "27506", "conf_id": "mine"}]}})";
    // The file is good, but it is ignored until the monitor mode is on.
    EXPECT_EQ(reload(sound), "default-reward");
    Send("change_ad_monitor_mode?type=2");
    const LogCapture log;
    // This parses as JSON but has no controller data, so it is refused and the default stays.
    EXPECT_EQ(reload("{}"), "default-reward");
    EXPECT_TRUE(log.Contains("Mediation Monitor config file parse failed!"));
    EXPECT_EQ(reload(sound), "mine");
}

TEST(Commands, OneFromAnotherThreadWaitsForTheMainThread) {
    StartIn("org.example.game.test");
    Engine::Workers::Settle();
    // Plays the main thread's part while another thread sends the command. Blocking on the answer
    // at once would deadlock, because the command waits for work that only Drain runs. The flag
    // proves that something did pass through that queue.
    const auto send = [](const char* command) {
        auto answer = std::async(std::launch::async, CommandBridge::ExecuteCmdFromAndroid, command);
        bool posted = false;
        while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            posted |= Engine::SyncContext::Main().Drain();
        EXPECT_TRUE(posted) << command;
        return answer.get();
    };
    EXPECT_EQ(send("vm://cmd/change_placement_request_state?placement_id=27505&state=0"), std::nullopt);
    EXPECT_TRUE(IsPauseState("27505"));
    // A command that fails on the main thread must still release the waiting one.
    EXPECT_EQ(send("vm://cmd/change_ad_monitor_mode?type=x"), std::nullopt);
    EXPECT_THAT(send("vm://cmd/read_mediation_config"), testing::Optional(HasSubstr("4107")));
}

TEST(Commands, GarbageLeavesTheChannelWorking) {
    StartIn("org.example.game.test");
    Send("show_log");
    // Mixes usable parts with cut-off escapes, format specifiers, incomplete UTF-8 and a number
    // far too long for an integer. The braced '\0' gives a string of one NUL character, where a
    // "\0" literal would give an empty one.
    const std::string pieces[] = {"vm://cmd/",
                                  "change_ad_monitor_mode?",
                                  "change_placement_request_state?",
                                  "reload_mediation_config",
                                  "read_mediation_config",
                                  "type=",
                                  "state=",
                                  "placement_id=",
                                  "-mode ",
                                  "-virtualLog ",
                                  "0",
                                  "1",
                                  "&",
                                  "%",
                                  "%00",
                                  "{}",
                                  "{0",
                                  "%n",
                                  ":",
                                  "@",
                                  "#",
                                  " ",
                                  "\xff",
                                  "\xe2\x82",
                                  {'\0'},
                                  std::string(5000, '9')};
    for (int i = 0; i < 3000; ++i) {
        // Every second line starts with the right address, so that many get past the address
        // check. Range leaves out its upper bound, as its use as an index below shows, so zero to
        // five pieces follow.
        std::string line = i % 2 ? pieces[0] : "";
        for (int n = Engine::Random::Range(0, 6); n > 0; --n)
            line += pieces[Engine::Random::Range(0, static_cast<int>(std::size(pieces)))];
        StandIns::Commands::Run(line);
        if (i % 100 == 0) RunFrames();
    }
    // The loop itself expects nothing; surviving it and still answering a proper command is the
    // test.
    EXPECT_EQ(Dump()["ads_app_id"], "4107");
}

}  // namespace
}  // namespace Testing::Sdk
