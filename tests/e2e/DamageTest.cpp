// A played data folder with one file damaged at a time, or the whole folder read-only or on a full disk: the game
// starts, or says clearly why not, and keeps the data of the other files.
#include <random>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Strings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"
#include "Scripts/Data/GameConfigs/GuideConfig.h"
#include "Scripts/Data/GameConfigs/SceneModelConfig.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/GameConfigs/VersionConfig.h"
#include "Support/LoopbackServer.h"
#include "Support/Support.h"
#include "drive/Home.h"
#include "e2e/Player.h"

namespace {

using namespace Quillmere::Scripts::Data;
using Engine::Json;
using Engine::Path;
using Testing::Player;
namespace fs = std::filesystem;

// The local weights lie wholly on the third group, so chance has no part in them. The arguments
// tell the two remote groups apart: Device() serves k as 20, which is the value of group 2.
constexpr auto Experiments = R"({
    "localExperiments": [{"id": 12, "experimentName": "hard", "weights": [0, 0, 100]}],
    "remoteExperiments": [{"id": 3, "experimentName": "ui", "variantInfos": [
        {"group": 1, "arguments": [{"key": "k", "value": "10"}]},
        {"group": 2, "arguments": [{"key": "k", "value": "20"}]}]}]})";

// What the played game was served. The mediation's server is gone by the time the damaged folder is used.
Json Device() {
    // The values are strings as a remote config holds them, so the nested configs are JSON text
    // inside JSON and need their own parsing.
    return {{"remoteConfig",
             {{"k", "20"},
              {"core_event_config",
               R"([{"event_name":"c9","event_group":[{"event_name":"game_win","send_threshold":9}]}])"},
              {"user_value_event_config", R"([{"event_name":"uv","value_threshold":100}])"},
              {"ecpm_event_config", R"({"ecpm_threshold":[0.0005]})"},
              {"experiments_distribution",
               R"({"configs":[{"experimentName":"hard","enable":true,"distributeGroup":1}]})"}}}};
}

// Wins levels 1 to 3, builds the first item, turns the sound off, changes the language to French, and wins three
// more levels with a hint, a bolt and an undo, the last paid for by an ad.
void Play() {
    // Marks the controllers with a conf_id of our own. The "mediation config" probe reads it back
    // from _cache_m, which tells the config that came from this server from the one in the
    // resources.
    Json served = Json::parse(Engine::Assets::ReadFile("resources/mediation_default_controller.json"));
    for (Json& controller : served["data"]["controller"]) controller["conf_id"] = "served";
    const Testing::LoopbackServer server(Testing::LoopbackServer::Scheme::Https,
                                         [text = served.dump()](const httplib::Request&, httplib::Response& response) {
                                             response.set_content(text, "application/json");
                                         });
    // The server's address and certificate belong to this run alone. Make() later stores Device()
    // without them.
    Json device = Device();
    device["mediationHost"] = server.Host();
    device["caFile"] = Testing::LoopbackServer::CertificateFile().string();

    Player game({}, device.dump());
    game.Begin();
    for (int level = 1; level <= 3; ++level) {
        game.WaitUntil([&] { return game.Level().number == level; }, "the next level");
        game.WaitUntilPlayable();
        game.Solve();
        game.WaitForPanel("Victory");
        game.Wait(1.6);
        // After the third victory the way leads home instead of to a fourth level, because the
        // item is built there.
        if (level < 3) game.Click("nextButton");
    }
    game.Click("homeButton");
    game.WaitForText("Click here！Use your stars to build！");
    game.WaitForText("3");
    Drive::Home::TapBubble(game);
    game.WaitForText("Complete levels to earn stars.");
    Drive::Home::WaitUntilIdle(game);

    game.Click("setting");
    game.Wait(0.6);
    game.Click("soundToggle");
    game.Click("language");
    game.Wait(0.6);
    game.Click("French");
    game.Click("confirm");
    game.Wait(0.6);
    game.Click("Setting(Clone)/close");
    game.Wait(0.6);

    game.Click(Drive::Home::Play);
    game.WaitUntilPlayable();
    // Each pass uses one prop and wins the level it was used in. An ad may come after the click on
    // the prop, where six seconds let it run, and again before the victory panel, so the last wait
    // takes either.
    for (const char* prop : {"hint", "addBolt", "undo"}) {
        game.Click(prop);
        game.Wait(1.5);
        if (game.Look().ad) game.Wait(6);
        game.GoOn();
        game.Solve();
        game.WaitUntil([&] { return game.Look().ad || game.Look().HasPanel("Victory"); }, "the victory");
        game.GoOn();
    }
    EXPECT_EQ(game.Look().errors, 0);
    game.Quit();
}

// Made once for all the cases of this build.
const Path& FixtureFolder() {
    // Lies beside the test program, so that separate builds do not share a fixture.
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path() / "damage-fixture";
    return folder;
}

// One thing the played game left behind, read back from the running game or from its file.
struct Probe {
    // Also the key in Played::probed, so it must be unique among the probes.
    const char* what;
    // Relative to the data folder.
    const char* file;
    // Some of these ask GameArchives, so they are called in a process where a game has started.
    // The ones that read a file give "" when the value is gone.
    std::function<std::string()> read;
    // Another file that it follows from, if any.
    const char* source = "";
};

// A missing file reads the same as an empty one.
std::string FileText(const std::string& file) {
    return Engine::Files().ReadIfExists(Testing::DataFolder() / file).value_or("");
}

// The member at `pointer` of a JSON file, or "".
std::string Member(const std::string& file, const std::string& pointer) {
    // Text that does not parse and a member that is absent both end in the catch. A string comes
    // back without its quotes, other values as JSON text, so the number 12 gives "12".
    try {
        const Json value = Json::parse(FileText(file)).at(Json::json_pointer(pointer));
        return value.is_string() ? value.get<std::string>() : value.dump();
    } catch (const std::exception&) {
        return "";
    }
}

int FillRecords(const Path& folder) {
    sqlite3* db = nullptr;
    // Stays at -1 if the database cannot be opened or queried, which keeps that apart from a table
    // with 0 rows.
    int count = -1;
    // Opened read-only, so that looking at a missing database does not create one.
    if (sqlite3_open_v2((folder / "lib_ad_mediation_v2.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM AdFillRecord",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                return 0;
            },
            &count, nullptr);
    }
    // Closed after a failed open too, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return count;
}

// Gives the raw archive behind a config, for keys that the probes read by name.
template <class Config>
const Foundation::Archive::IPreferenceArchive& Archive() {
    return *GameArchives::GetConfig<Config>().Archive;
}

const std::vector<Probe>& Probes() {
    using namespace GameConfigs;
    // A probe gives a value where a later start must find the same one, and just "kept" where it
    // is enough that the file has content. The probes must not call Played::Get(): Make() runs
    // them while that object is still being built, so they go by FixtureFolder().
    static const std::vector<Probe> probes = {
        {"level reached", "Preferences/key_archive_user_config.prefs",
         [] { return std::to_string(GameArchives::GetConfig<UserConfig>().MaxNormalLevel()); }},
        {"stars and props", "Preferences/key_archive_user_config.prefs",
         [] {
             const auto& user = GameArchives::GetConfig<UserConfig>();
             return fmt::format("{} {} {} {}", user.GetLevelStarCount(), user.GetHintCount(), user.GetBoltCount(),
                                user.GetUndoCount());
         }},
        {"language", "Preferences/key_archive_user_config.prefs",
         [] { return Archive<UserConfig>().GetText("key_locale_language"); }},
        {"sound", "Preferences/key_archive_game_setting.prefs",
         [] { return std::to_string(GameArchives::GetConfig<SettingConfig>().SoundEnable()); }},
        {"install version", "Preferences/key_archive_version_config.prefs",
         [] { return Archive<VersionConfig>().GetText("key_install_version"); }},
        {"levels won", "Preferences/key_archive_analysis_config.prefs",
         [] { return std::to_string(GameArchives::GetConfig<AnalysisConfig>().GetCumulateLevel()); }},
        {"item built", "Preferences/key_archive_sceneModel_config.prefs",
         [] { return std::to_string(Archive<SceneModelConfig>().GetInt("key_scene_item_1_1")); }},
        {"guides", "Preferences/key_archive_guide_config.prefs",
         [] { return std::to_string(Archive<GuideConfig>().GetInt("key_guide_trigger_first_scene_guide")); }},
        {"level statistics", "ObjectFiles/key_analysis_level.json",
         [] { return std::to_string(GameArchives::AnalysisLevelContainer().GetAnalysisLevelData(2, {}).startNum); }},
        {"player profile", "ObjectFiles/analysis_user_profile.json",
         [] { return Member("ObjectFiles/analysis_user_profile.json", "/firstOpenTime"); }},
        {"experiment install", "ObjectFiles/exp_install_meta.json",
         [] { return Member("ObjectFiles/exp_install_meta.json", "/installVersion"); }},
        {"local experiment", "ObjectFiles/pkg_exp_hard.json",
         [] { return Member("ObjectFiles/pkg_exp_hard.json", "/group"); }},
        {"remote experiment", "ObjectFiles/rem_exp_ui.json",
         [] { return Member("ObjectFiles/rem_exp_ui.json", "/group"); }, "standin_remote_config.json"},
        {"experiment distribution", "ObjectFiles/lib_exp_distributions.json",
         [] { return FileText("ObjectFiles/lib_exp_distributions.json").empty() ? "" : "kept"; }},
        {"core events", "CoreEventConditions", [] { return FileText("CoreEventConditions").empty() ? "" : "kept"; }},
        {"core event record", "CoreEventRecord", [] { return FileText("CoreEventRecord").empty() ? "" : "kept"; }},
        {"user value conditions", "UserValueConditions",
         [] { return Member("UserValueConditions", "/<DataList>k__BackingField/0/event_name"); }, "device.json"},
        {"user value record", "UserValueRecord",
         [] { return Member("UserValueRecord", "/<StartDateTimeString>k__BackingField"); }},
        {"eCPM record", "Zel_Storage_ECpmRecord",
         [] { return FileText("Zel_Storage_ECpmRecord").empty() ? "" : "kept"; }},
        {"privacy", "preferences.json", [] { return Member("preferences.json", "/privacyIsAgreed/int"); }},
        {"ads' first open", "standin_ads.json", [] { return Member("standin_ads.json", "/first_open_time/long"); }},
        {"install time", "standin_package.json", [] { return Member("standin_package.json", "/installed/long"); }},
        {"remote values", "standin_remote_config.json",
         [] { return FileText("standin_remote_config.json").empty() ? "" : "kept"; }},
        {"mediation config", "_cache_m", [] { return Member("_cache_m", "/data/controller/0/conf_id"); }},
        {"fills", "lib_ad_mediation_v2.db",
         [] {
             // A start may record more fills, so any count from the fixture's upwards is "kept". A
             // lower one is returned as a number, such as -1 for a database that cannot be read.
             const int count = FillRecords(Testing::DataFolder());
             return count >= FillRecords(FixtureFolder() / "data") ? "kept" : std::to_string(count);
         }},
    };
    // Adds a probe for each outbox file, named by its path. These files grow as the game runs, so
    // the test is whether the file still begins with the fixture's text: lines added at the end
    // are fine, a changed or shortened beginning gives "".
    static const std::vector<Probe> all = [] {
        std::vector<Probe> all = probes;
        for (const char* file : {"outbox/firebase.jsonl", "outbox/facebook.jsonl", "outbox/adjust.jsonl",
                                 "outbox/ads.jsonl", "outbox/device.jsonl", "outbox/notifications.jsonl"}) {
            all.push_back({file, file, [file] {
                               const auto before = Engine::Files().ReadAll(FixtureFolder() / "data" / file);
                               return FileText(file).starts_with(before) ? "kept" : "";
                           }});
        }
        return all;
    }();
    return all;
}

// The folder as the played game left it.
class Played {
public:
    // Built on first use in a process. If the fixture on disk is from this build, that costs no
    // more than reading probed.json.
    static const Played& Get() {
        static const Played played;
        return played;
    }

    const Path folder = FixtureFolder();
    // What each probe gave on a start of that folder.
    std::map<std::string, std::string> probed;

    // Clears the target first, because the copy does not overwrite files and leftovers of an
    // earlier case would count as kept data. The stamp and probed.json lie outside "data" and stay
    // behind.
    void CopyTo(const Path& to) const {
        fs::remove_all(to);
        fs::copy(folder / "data", to, fs::copy_options::recursive);
    }

private:
    Played() {
        // Written before the stamp is looked at, so the experiments are there for the later starts
        // even when the fixture needs no making.
        Testing::WriteAsset("resources/ExperimentSettings.json", Experiments);
        // The program's modification time: a rebuilt test program gets a new fixture.
        const std::string stamp = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
        fs::create_directories(folder);
        // Test processes may run side by side. The first to get the lock makes the fixture, and
        // the others wait, then find its stamp and use it. The lock file stands next to the folder
        // and not in it.
        const int lock = open((folder.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        flock(lock, LOCK_EX);
        // Without a stamp the comparison is unequal too, so a first or an unfinished making also
        // ends up in Make().
        if (Engine::Files().ReadIfExists(folder / "stamp") != stamp) Make(stamp);
        // Read from the file even right after a making, since the probes ran in another process
        // and left their values there.
        const Json stored = Json::parse(Engine::Files().ReadAll(folder / "probed.json"));
        for (const auto& [what, value] : stored.items()) probed[what] = value;
        close(lock);
    }

    // Works in two processes: one plays and quits, the next starts on the result and writes down
    // what the probes give. The folder is copied between the two, so the fixture holds the state
    // before that second start. The stamp comes last, which makes it the sign of a finished
    // fixture.
    void Make(const std::string& stamp) const {
        // A making that failed may have left files here, and the copy below would stop at the
        // first that exists.
        fs::remove_all(folder / "data");
        Testing::RunEarlierProcess(Play);
        // What only the played run needed.
        fs::remove(Testing::LoopbackServer::CertificateFile());
        // Replaces the device settings of the played run, which pointed at a server that has
        // stopped.
        Engine::Files().WriteAll(Testing::DataFolder() / "device.json", Device().dump());
        fs::copy(Testing::DataFolder(), folder / "data", fs::copy_options::recursive);

        // The values are taken from a start and not from the played run, because StartAndCheck()
        // compares them with those of a start as well.
        Testing::RunEarlierProcess([&] {
            Player game;
            game.WaitForScene("GameHome");
            Json probed = Json::object();
            for (const Probe& probe : Probes()) {
                probed[probe.what] = probe.read();
                // An empty value here would hide a loss later, since a failed read gives "" too.
                EXPECT_NE(probed[probe.what], "") << probe.what;
            }
            Engine::Files().WriteAll(folder / "probed.json", probed.dump(1));
            EXPECT_EQ(game.Look().errors, 0);
        });
        // Leaves an empty data folder, as if nothing had been played in this one.
        fs::remove_all(Testing::DataFolder());
        fs::create_directories(Testing::DataFolder());
        // A failed making is made again by the next case.
        if (!testing::Test::HasFailure()) Engine::Files().WriteAll(folder / "stamp", stamp);
    }
};

// Name() uses the values as indexes, so its list must keep this order.
enum class Damage { Empty, Half, Noise, Missing };

struct Case {
    const char* file;
    // Whether a halved or noisy file must be mentioned in the log when its data is lost.
    bool readAtStart;
    Damage damage;
};

void Inflict(const Path& path, Damage damage) {
    // Read before the switch, because the halved and the noisy version are made from the content
    // or its size.
    const std::string content = Engine::Files().ReadAll(path);
    switch (damage) {
        case Damage::Empty:
            Engine::Files().WriteAll(path, "");
            break;
        case Damage::Half:
            Engine::Files().WriteAll(path, content.substr(0, content.size() / 2));
            break;
        case Damage::Noise: {
            // The fixed seed gives the same noise in each run, so a failure can be repeated. The
            // file keeps its length.
            std::mt19937 random(7);
            std::string noise(content.size(), '\0');
            for (char& c : noise) c = static_cast<char>(random());
            Engine::Files().WriteAll(path, noise);
            break;
        }
        case Damage::Missing:
            fs::remove(path);
            break;
    }
}

std::string Name(Damage damage) {
    return std::array{"Emptied", "Halved", "Noise", "Missing"}[static_cast<int>(damage)];
}

// What a damaged start may log: only lines that name the culprit, in one of its names.
void ExpectOnlyErrorsAbout(const Testing::LogCapture& log, const std::vector<std::string>& culprit) {
    // A line passes if it contains at least one of the names. A log without errors passes as well,
    // and warnings are not looked at.
    std::vector<testing::Matcher<std::string>> names;
    for (const std::string& name : culprit) names.push_back(testing::HasSubstr(name));
    for (const Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
        for (const std::string& line : log.Lines(type)) {
            EXPECT_THAT(line, testing::AnyOfArray(names)) << "an error about something else";
        }
    }
}

// Until a level can be played, from wherever the start led: the home screen, or the first level for a player whose
// progress was lost.
void PlayOn(Player& game) {
    // Shown when the agreement to the privacy terms is not known, as after the loss of
    // preferences.json.
    if (game.Look().HasPanel("Privacy")) game.Click("content_container/button");
    game.GoOn();
    game.WaitUntilPlayable();
}

// Starts the game, checks what it kept, and plays on into a level. The data of `damaged` may be lost; `told` asks for a
// word about it in the log, and `culprit` allows errors that name it.
void StartAndCheck(const std::string& damaged = "", bool told = false, const std::string& culprit = "") {
    // Made before the game, so that it catches the lines of the start itself.
    Testing::LogCapture log;
    // A debug package, whose log is on.
    Player game({.package = "com.example.quillmere.test"});
    // A damaged folder may lead to any of three places: the home screen, a level, or the privacy
    // question of a first start.
    game.WaitUntil(
        [&] {
            const Drive::State state = game.Look();
            return state.scene == "GameHome" || state.level || state.HasPanel("Privacy");
        },
        "the start");
    // The log may name a file without folder and extension, so
    // "Preferences/key_archive_user_config.prefs" is looked for as "key_archive_user_config".
    const std::string stem = fs::path(damaged).filename().replace_extension().string();
    for (const Probe& probe : Probes()) {
        // The probes run before PlayOn(), since playing on changes what they read.
        const std::string value = probe.read();
        const std::string& played = Played::Get().probed.at(probe.what);
        if (probe.file != damaged && probe.source != damaged) {
            EXPECT_EQ(value, played) << "lost: " << probe.what;
        } else if (value != played && told) {
            EXPECT_TRUE(log.Contains(stem)) << probe.what << " was lost without a word";
        }
    }
    PlayOn(game);
    if (culprit.empty()) {
        EXPECT_EQ(game.Look().errors, 0) << testing::PrintToString(log.Lines(Engine::LogType::Error));
    } else {
        ExpectOnlyErrorsAbout(log, {culprit});
    }
    game.Quit();
}

class DamagedFile : public testing::TestWithParam<Case> {
protected:
    // A fresh copy for each case, so that damage does not carry over to the next.
    void SetUp() override { Played::Get().CopyTo(Testing::DataFolder()); }
};

TEST_P(DamagedFile, TheGameStartsAndKeepsTheOtherFilesData) {
    const auto [file, readAtStart, damage] = GetParam();
    Inflict(Testing::DataFolder() / file, damage);
    const std::string stem = fs::path(file).filename().replace_extension().string();
    // An emptied or missing file may be replaced in silence, and so may one that the start does
    // not read.
    const bool told = (damage == Damage::Half || damage == Damage::Noise) && readAtStart;
    // The first start may log errors that name the file. The second gets no culprit, so a single
    // error fails it, while the damaged file's own data may stay lost.
    Testing::RunEarlierProcess([&] { StartAndCheck(file, told, stem); });
    // Whatever the first start did about it, the next one is clean.
    Testing::RunEarlierProcess([&] { StartAndCheck(file); });
}

// Each file of the played folder, and whether the game reads it as it starts. A damaged one of those that loses data
// must say so in the log.
const std::pair<const char*, bool> Files[] = {
    {"Preferences/key_archive_user_config.prefs", true},
    {"Preferences/key_archive_game_setting.prefs", true},
    {"Preferences/key_archive_version_config.prefs", true},
    {"Preferences/key_archive_analysis_config.prefs", true},
    {"Preferences/key_archive_sceneModel_config.prefs", true},
    {"Preferences/key_archive_guide_config.prefs", true},
    {"ObjectFiles/key_analysis_level.json", true},
    {"ObjectFiles/analysis_user_profile.json", true},
    {"ObjectFiles/exp_install_meta.json", true},
    {"ObjectFiles/pkg_exp_hard.json", true},
    {"ObjectFiles/rem_exp_ui.json", true},
    {"ObjectFiles/lib_exp_distributions.json", true},
    {"CoreEventConditions", true},
    {"CoreEventRecord", true},
    {"UserValueConditions", true},
    {"UserValueRecord", true},
    {"Zel_Storage_ECpmRecord", true},
    {"preferences.json", false},
    {"standin_ads.json", true},
    {"standin_package.json", true},
    {"standin_remote_config.json", true},
    {"_cache_m", true},
    {"lib_ad_mediation_v2.db", true},
    {"outbox/firebase.jsonl", false},
    {"outbox/facebook.jsonl", false},
    {"outbox/adjust.jsonl", false},
    {"outbox/ads.jsonl", false},
    {"outbox/device.jsonl", false},
    {"outbox/notifications.jsonl", false},
    {"lock", false},
};

// Crosses the 30 files with the four kinds of damage, which makes 120 cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const auto [file, readAtStart] : Files) {
        for (const Damage damage : {Damage::Empty, Damage::Half, Damage::Noise, Damage::Missing}) {
            cases.push_back({file, readAtStart, damage});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFile, testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = Name(info.param.damage) + "_" + info.param.file;
    // GoogleTest takes only letters, digits and underscores in these names, so a halved
    // "outbox/ads.jsonl" becomes "Halved_outbox_ads_jsonl".
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Compares both ways: a file that the game newly writes must be added to the table, and one it no
// longer writes must leave it.
TEST(PlayedFolder, HoldsOnlyTheFilesOfTheTable) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(Played::Get().folder / "data")) {
        if (entry.is_regular_file()) found.insert(entry.path().lexically_relative(Played::Get().folder / "data"));
    }
    std::set<std::string> listed;
    for (const auto& [file, readAtStart] : Files) listed.insert(file);
    // Not in the table, because damage to it stops the start; tests of its own cover it.
    listed.insert("device.json");
    EXPECT_EQ(found, listed);
}

// Gives this process mounts of its own, which go with it. Root may mount; anyone else needs a user namespace.
bool OwnMounts() {
    // Read before unshare, since in a new user namespace without a mapping both would come back as
    // the overflow id.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        // A new user namespace gives the process the right to mount within it. Where the system
        // forbids that too, the caller skips its test.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel lets an unprivileged process write gid_map only after setgroups has been
        // denied.
        Engine::Files().WriteAll("/proc/self/setgroups", "deny");
        // Maps one id to itself: for user 1000 the line is "1000 1000 1". File ownership thus
        // looks the same as outside.
        Engine::Files().WriteAll("/proc/self/uid_map", fmt::format("{0} {0} 1", uid));
        Engine::Files().WriteAll("/proc/self/gid_map", fmt::format("{0} {0} 1", gid));
    }
    // Makes the mounts private, or those made later could spread to the namespace this one was
    // copied from.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Tries it in a child, because unshare cannot be taken back and would change the test process
// itself. The child leaves by _exit, which skips the exit handlers it inherited.
bool CanOwnMounts() {
    const pid_t child = fork();
    if (child == 0) _exit(OwnMounts() ? 0 : 1);
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

// Copies the entries and not the folder, so the target stays in place. CopyTo() would remove it,
// which is not possible for a mount point.
void CopyInto(const Path& from, const Path& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    }
}

struct Outcome {
    // The status of the harness itself, as it is the last command of the pipe.
    int exitCode;
    std::vector<std::string> errors;
};

// The harness as a shell starts it on the data folder, answering a few commands.
Outcome RunHarness() {
    // Must exist already, since the shell writes its output there; DamagedFolder::SetUp() makes
    // it.
    const Path scratch = Testing::DataFolder().parent_path() / "harness";
    fs::remove(scratch / "output");
    fs::remove(scratch / "errors");
    const Path program = fs::read_symlink("/proc/self/exe").parent_path() / "../bin/quillmere-drive";
    // The commands come through a pipe, and the two SDL drivers spare the run a display and a
    // sound device.
    const int status = std::system(
        fmt::format("printf 'wait 2\\nstate\\n' | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {} --data-dir {} "
                    ">{}/output 2>{}/errors",
                    program.string(), Testing::DataFolder().string(), scratch.string(), scratch.string())
            .c_str());
    const std::string errors(Engine::Strings::Trim(Engine::Files().ReadAll(scratch / "errors")));
    Outcome outcome{WEXITSTATUS(status), {}};
    if (!errors.empty()) {
        for (const auto line : Engine::Strings::Split(errors, '\n')) outcome.errors.emplace_back(line);
    }
    return outcome;
}

void ExpectRefusal(const Outcome& outcome, const std::string& reason) {
    EXPECT_EQ(outcome.exitCode, 1);
    // ElementsAre with one matcher asks for exactly one line, so a second message fails as well.
    EXPECT_THAT(outcome.errors, testing::ElementsAre(testing::HasSubstr(reason)));
}

class DamagedFolder : public testing::Test {
protected:
    void SetUp() override {
        Played::Get().CopyTo(Testing::DataFolder());
        fs::create_directories(Testing::DataFolder().parent_path() / "harness");
    }
};

TEST_F(DamagedFolder, AMalformedDeviceFileStopsTheStartWithOneMessage) {
    const Path device = Testing::DataFolder() / "device.json";
    const std::string good = Engine::Files().ReadAll(device);
    for (const Damage damage : {Damage::Empty, Damage::Half, Damage::Noise}) {
        SCOPED_TRACE(Name(damage));
        Inflict(device, damage);
        ExpectRefusal(RunHarness(), "device.json");
        // Puts the whole text back, so that the next damage starts from it, and not from an empty
        // or halved one, and the last start finds a good file.
        Engine::Files().WriteAll(device, good);
    }
    Testing::RunEarlierProcess([] { StartAndCheck(); });
}

TEST_F(DamagedFolder, WithoutTheDeviceFileTheGameStartsAsUnscripted) {
    fs::remove(Testing::DataFolder() / "device.json");
    // Naming the file lets the user value conditions differ, which follow from it. The rest must
    // be as it was, without an error in the log.
    Testing::RunEarlierProcess([] { StartAndCheck("device.json"); });
}

TEST_F(DamagedFolder, AReadOnlyOneIsRefusedWithOneMessage) {
    if (!CanOwnMounts()) GTEST_SKIP() << "mounts of its own need privileges that this process lacks";
    const std::string before = FileText("Preferences/key_archive_user_config.prefs");
    // The mounts are made in a process of their own and vanish with it, so the checks after it see
    // the folder writable again.
    Testing::RunEarlierProcess([] {
        ASSERT_TRUE(OwnMounts());
        const char* folder = Testing::DataFolder().c_str();
        // Binds the folder onto itself, which makes it a mount that can be read-only without the
        // file system around it. It takes two calls, because the kernel ignores MS_RDONLY in the
        // one that binds.
        ASSERT_EQ(mount(folder, folder, nullptr, MS_BIND, nullptr), 0);
        ASSERT_EQ(mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0) << strerror(errno);
        // The harness is started from this process and so inherits its mounts.
        ExpectRefusal(RunHarness(), fmt::format("The data folder {} cannot be used: Read-only file system.", folder));
    });
    EXPECT_EQ(FileText("Preferences/key_archive_user_config.prefs"), before);
    Testing::RunEarlierProcess([] { StartAndCheck(); });
}

// Root passes over permissions by a capability, which it gives up here for good. The others never had it.
void ObeyPermissions() {
    // Also taken from the bounding set, or a program that root starts, such as the harness, would
    // get the capability back. For other users the call fails, which does not matter as they lack
    // it.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface splits the sets into two halves of 32 bits, so the kernel fills
    // two of these.
    __user_cap_data_struct data[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    for (__user_cap_data_struct& set : data) {
        set.effective &= ~(1u << CAP_DAC_OVERRIDE);
        set.permitted &= ~(1u << CAP_DAC_OVERRIDE);
        set.inheritable &= ~(1u << CAP_DAC_OVERRIDE);
    }
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
}

TEST_F(DamagedFolder, OneWithoutTheRightToWriteIsRefusedWithOneMessage) {
    // Its lock file can still be opened.
    fs::permissions(Testing::DataFolder(), fs::perms::owner_write, fs::perm_options::remove);
    Testing::RunEarlierProcess([] {
        ObeyPermissions();
        ExpectRefusal(RunHarness(), fmt::format("The data folder {} cannot be used: Permission denied.",
                                                Testing::DataFolder().string()));
    });
    // Given back before the start that follows, which has to write here.
    fs::permissions(Testing::DataFolder(), fs::perms::owner_write, fs::perm_options::add);
    Testing::RunEarlierProcess([] { StartAndCheck(); });
}

// The game starts and plays with nothing written, and what was stored before is still there afterwards.
TEST_F(DamagedFolder, OnAFullDiskTheGamePlaysOnAndLosesNothingStored) {
    if (!CanOwnMounts()) GTEST_SKIP() << "mounts of its own need privileges that this process lacks";
    // On the real disk next to the data folder, because what the game leaves on the tmpfs is gone
    // with its process.
    const Path after = Testing::DataFolder().parent_path() / "after";
    Testing::RunEarlierProcess([&] {
        ASSERT_TRUE(OwnMounts());
        const Path& folder = Testing::DataFolder();
        // A small file system of its own can be filled without touching the real disk. It hides
        // the copy made by SetUp(), so the played folder is copied in once more.
        ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m"), 0) << strerror(errno);
        CopyInto(Played::Get().folder / "data", folder);
        {
            const int filler = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'x');
            // Writes until no room is left. The check of errno has to come before close, which may
            // change it.
            while (write(filler, block.data(), block.size()) > 0) {}
            EXPECT_EQ(errno, ENOSPC);
            close(filler);
        }
        Testing::RunEarlierProcess([] {
            Testing::LogCapture log;
            Player game({.package = "com.example.quillmere.test"});
            game.WaitUntil([&] { return game.Look().scene == "GameHome"; }, "the start");
            for (const Probe& probe : Probes())
                EXPECT_EQ(probe.read(), Played::Get().probed.at(probe.what)) << probe.what;
            PlayOn(game);
            game.Solve();
            game.WaitUntil([&] { return game.Look().ad || game.Look().HasPanel("Victory"); }, "the victory");
            game.GoOn();
            // Errors are required here: without them the disk was not full and the test would
            // prove nothing. The two texts allowed below are those of the system and of SQLite for
            // a full disk.
            EXPECT_THAT(log.Lines(Engine::LogType::Error), testing::Not(testing::IsEmpty())) << "nothing was written";
            ExpectOnlyErrorsAbout(log, {"No space left on device", "database or disk is full"});
            game.Quit();
        });
        // Removed first, so that only the game's files are carried over.
        fs::remove(folder / "filler");
        fs::create_directories(after);
        CopyInto(folder, after);
    });
    // The folder must be gone before the rename, which does not replace one that has content.
    fs::remove_all(Testing::DataFolder());
    fs::rename(after, Testing::DataFolder());
    Testing::RunEarlierProcess([] { StartAndCheck(); });
}

}  // namespace
