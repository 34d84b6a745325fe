/*
 * Checks the stored settings, from their key names up to the amounts, events and reports built on
 * them. StoredKeys is a table that one test walks twice, writing in an earlier process and reading
 * in the present one, through the config members and through ReadRaw. The Configs fixture
 * registers the archives and records events and analytics for the tests of single rules.
 * RegisterArchives throws when called a second time, so a test must start with nothing registered.
 */
#include "Device/System.h"
#include "Foundation/Archive/Archives.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"
#include "Scripts/Data/GameConfigs/BaseGameData.h"
#include "Scripts/Data/GameConfigs/SceneModelConfig.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Data/GameConfigs/ShopConfig.h"
#include "Scripts/Data/GameConfigs/TimeConfig.h"
#include "Scripts/Data/GameConfigs/VersionConfig.h"
#include "Support/RecordingAnalysis.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data {
namespace {

using namespace Collections;
using namespace GameConfigs;
using Foundation::Archive::IPreferenceArchive;
using GameArchives::GetConfig;
using Languages::Library::LocalLanguage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Value = std::variant<int, bool, std::string>;

// One stored key, the members that read and write it, and what it holds before and after the write.
struct StoredKey {
    std::string archive;
    std::string key;
    Value fresh;
    // The type held here also picks the getter in ReadRaw, so it must match what the config
    // stores: the owned flags of the shop are ints, hence 1 and not true.
    Value written;
    std::function<Value()> read;
    std::function<void()> write;
};

// Expands to two initialisers, the read and the write lambda, for the last two fields of
// StoredKey. GetConfig runs when a lambda is called, so building the table needs no registered
// archives.
#define MEMBERS(Config, read, write) \
    []() -> Value { return GetConfig<Config>().read; }, [] { GetConfig<Config>().write; }

// The written values are results, not arguments: the bolt default 2 plus AddBoltCount(4) gives 6,
// and the hint default 3 less 1 gives 2. Such a write must therefore run once, starting from the
// default.
std::vector<StoredKey> StoredKeys() {
    const std::string user = "key_archive_user_config", setting = "key_archive_game_setting";
    const std::string time = "key_archive_time_config", version = "key_archive_version_config";
    const std::string shop = "key_archive_shop_config", analysis = "key_archive_analysis_config";
    const std::string guide = "key_archive_guide_config", scene = "key_archive_sceneModel_config";
    // Saved data is found by these strings. A config that renames a key would read the default
    // again and lose what a player had stored.
    return {
        {user, "key_max_level", 0, 11, MEMBERS(UserConfig, MaxNormalLevel(), SetMaxNormalLevel(11))},
        {user, "key_arrived_normal_level", 0, 12,
         MEMBERS(UserConfig, LastArrivedNormalLevel(), SetLastArrivedNormalLevel(12))},
        {user, "key_arrived_special_level", 0, 13,
         MEMBERS(UserConfig, LastArrivedSpecialLevel(), SetLastArrivedSpecialLevel(13))},
        {user, "key_passed_normal_level", 0, 14,
         MEMBERS(UserConfig, LastPassedNormalLevel(), SetLastPassedNormalLevel(14))},
        {user, "key_passed_special_level", 0, 15,
         MEMBERS(UserConfig, LastPassedSpecialLevel(), SetLastPassedSpecialLevel(15))},
        {user, "key_locale_language", "English", "Thai",
         [] { return EnumName(GetConfig<UserConfig>().LocaleLanguage()); },
         [] { GetConfig<UserConfig>().SetLocaleLanguage(LocalLanguage::Thai); }},
        {user, "key_undo_prop", 0, -10, MEMBERS(UserConfig, GetUndoCount(), ChangeUndoCount(-10))},
        {user, "key_addBolt_prop", 2, 6, MEMBERS(UserConfig, GetBoltCount(), AddBoltCount(4))},
        {user, "key_hint_prop", 3, 2, MEMBERS(UserConfig, GetHintCount(), ReduceHintCount(1))},
        {user, "key_gold", 0, 50, MEMBERS(UserConfig, GetGoldCount(), AddGold(50))},
        {user, "key_level_star", 0, 7, MEMBERS(UserConfig, GetLevelStarCount(), AddLevelStar(7))},
        {user, "key_chest_level_count", 0, 1, MEMBERS(UserConfig, GetChestLevel(), UpdateChestLevel())},
        {user, "key_first_open", true, false, MEMBERS(UserConfig, IsFirstOpen(), SetFirstOpen())},
        {user, "key_privacy", false, true, MEMBERS(UserConfig, IsPassWelcome(), SetIsPassWelcome(true))},
        {user, "key_score_guide", false, true, MEMBERS(UserConfig, IsScoreGuide(), SetScoreGuide())},
        {setting, "key_music_enable", true, false, MEMBERS(SettingConfig, MusicEnable(), SetMusicEnable(false))},
        {setting, "key_sound_enable", true, false, MEMBERS(SettingConfig, SoundEnable(), SetSoundEnable(false))},
        {setting, "key_vibrate_enable", true, false, MEMBERS(SettingConfig, VibrateEnable(), SetVibrateEnable(false))},
        {time, "stamp", "none", "17",
         MEMBERS(TimeConfig, GetTimeStamp("stamp").value_or("none"), SaveTimeStamp("stamp", "17"))},
        {version, "key_install_version", "1.0.3", "2.0",
         MEMBERS(VersionConfig, InstallVersion(), SetInstallVersion("2.0"))},
        {version, "key_current_version", "1.0.3", "2.1",
         MEMBERS(VersionConfig, CurrentVersion(), SetCurrentVersion("2.1"))},
        {shop, "key_using_back", 0, 2, MEMBERS(ShopConfig, UsingBackSkin(), SetUsingBackSkin(2))},
        {shop, "key_using_nut", 0, 3, MEMBERS(ShopConfig, UsingNutSkin(), SetUsingNutSkin(3))},
        {shop, "key_owned_back_2", 0, 1, MEMBERS(ShopConfig, IsBackUnlock(2) ? 1 : 0, UnlockBack(2))},
        {shop, "key_owned_nut_2", 0, 1, MEMBERS(ShopConfig, IsNutUnlock(2) ? 1 : 0, UnlockNut(2))},
        {analysis, "key_cumulate_level", 0, 1, MEMBERS(AnalysisConfig, GetCumulateLevel(), AddCumulateLevel())},
        {analysis, "key_cumulate_special", 0, 1, MEMBERS(AnalysisConfig, GetCumulateSpecial(), AddCumulateSpecial())},
        {guide, "key_more_bolt_count", 0, 1, GuideSettings::MoreBoltGuideCount, GuideSettings::AddMoreBoltGuideCount},
        {guide, "key_guide_trigger_first", 0, 1,
         MEMBERS(GuideConfig, GetGuideTrigger("first"), SetGuideTrigger("first", 1))},
        {scene, "key_scene_model_3", 0, 2, MEMBERS(SceneModelConfig, GetSceneModelState(3), SaveSceneModelState(3, 2))},
        {scene, "key_scene_item_3_5", 0, 1,
         MEMBERS(SceneModelConfig, GetSceneItemState(3, 5), SaveSceneItemState(3, 5, 1))},
    };
}

// Straight from the archive, as the type that is expected there.
std::optional<Value> ReadRaw(const StoredKey& stored) {
    const auto archive = Foundation::Archive::Archives::GetArchive<IPreferenceArchive>(stored.archive);
    // Tells a key that was never stored from one that holds its default.
    if (!archive->HasKey(stored.key)) return std::nullopt;
    if (std::holds_alternative<int>(stored.written)) return archive->GetInt(stored.key);
    if (std::holds_alternative<bool>(stored.written)) return archive->GetBool(stored.key);
    return archive->GetText(stored.key);
}

TEST(GameArchives, EveryKeyHasItsDefaultAndOutlastsARestart) {
    Testing::RunEarlierProcess([] {
        GameArchives::RegisterArchives();
        for (const StoredKey& stored : StoredKeys()) {
            // Reads and writes alternate, so a write that also touched the key of a later entry
            // would show up there as a wrong default.
            EXPECT_EQ(stored.read(), stored.fresh) << stored.key;
            stored.write();
        }
    });

    GameArchives::RegisterArchives();
    for (const StoredKey& stored : StoredKeys()) {
        EXPECT_EQ(stored.read(), stored.written) << stored.key;
        // A member that reads and writes the same wrong key would pass the line above; this one
        // looks under the listed archive and key.
        EXPECT_EQ(ReadRaw(stored), stored.written) << stored.key;
    }
    EXPECT_EQ(GetConfig<AnalysisConfig>().GetCumulate(), 2);
}

TEST(GameArchives, RegistersExactlyOnce) {
    // Holds only while nothing is registered, so it has to come before RegisterArchives.
    EXPECT_THAT(PropSettings::HintAmount, testing::ThrowsMessage<std::logic_error>("no config in collection"));
    GameArchives::RegisterArchives();
    const UserConfig* user = &GetConfig<UserConfig>();
    EXPECT_THROW(GameArchives::RegisterArchives(), std::logic_error);
    // The refused second call must leave the first objects in place, or references taken from
    // GetConfig would dangle.
    EXPECT_EQ(&GetConfig<UserConfig>(), user);
}

TEST(BaseGameData, StoresAWholeRecord) {
    using Record = Models::Analysis::AnalysisLevelData;
    BaseGameData<Record> data("record");
    Testing::RunEarlierProcess([&] {
        // Both runs call LoadConfig before they touch Archive; the second one finds the record
        // that the first one saved.
        data.LoadConfig();
        data.Archive->SetValue(std::make_shared<Record>(Record{.index = 4}));
        data.SaveConfig();
    });
    data.LoadConfig();
    EXPECT_THAT(data.Archive->Value(), testing::Pointee(Record{.index = 4}));
}

class Configs : public testing::Test {
protected:
    Configs() { GameArchives::RegisterArchives(); }

    // Collects the numbers that are posted under the id.
    std::vector<int>& Listen(EventID id) {
        // The list returned below stays valid when further ids are added, because std::map does
        // not move its elements.
        GameEventHandler::Instance().Register<int>(id, [this, id](int number) { _posted[id].push_back(number); });
        return _posted[id];
    }

    // Member initialisers run before the constructor body, so the recorder is published before the
    // archives are registered.
    Testing::RecordingAnalysis& analysis = Testing::RecordingAnalysis::Publish();

private:
    std::map<EventID, std::vector<int>> _posted;
};

TEST_F(Configs, TheLanguageFollowsTheDeviceUntilOneIsStored) {
    UserConfig& user = GetConfig<UserConfig>();
    Device::Info().language = Device::SystemLanguage::French;
    EXPECT_EQ(user.LocaleLanguage(), LocalLanguage::French);
    // Nothing is stored yet, so the device is asked again at each call, and Greek gives the
    // fallback, English.
    Device::Info().language = Device::SystemLanguage::Greek;
    EXPECT_EQ(user.LocaleLanguage(), LocalLanguage::English);

    // With the device back at French, English can only come from the stored text: an unknown name
    // does not lead back to the device's language.
    Device::Info().language = Device::SystemLanguage::French;
    user.Archive->SetText("key_locale_language", "Klingon");
    EXPECT_EQ(user.LocaleLanguage(), LocalLanguage::English);
}

TEST_F(Configs, KeepTheirSmallRules) {
    UserConfig& user = GetConfig<UserConfig>();
    std::vector<int> chest;
    for (int i = 0; i < 9; ++i) {
        user.UpdateChestLevel();
        chest.push_back(user.GetChestLevel());
    }
    // The count wraps after 7: the eighth update gives 0 and the ninth 1.
    EXPECT_THAT(chest, ElementsAre(1, 2, 3, 4, 5, 6, 7, 0, 1));

    // Called for its side effect: reading the version also stores the default.
    GetConfig<VersionConfig>().InstallVersion();
    EXPECT_EQ(GetConfig<VersionConfig>().Archive->GetText("key_install_version"), "1.0.3");

    // UnlockBack writes 1; a stored 2 does not count as unlocked.
    GetConfig<ShopConfig>().Archive->SetInt("key_owned_back_2", 2);
    EXPECT_FALSE(GetConfig<ShopConfig>().IsBackUnlock(2));

    GetConfig<TimeConfig>().SaveTimeStamp("stamp", "17");
    GetConfig<TimeConfig>().RemoveTimeStamp("stamp");
    EXPECT_FALSE(GetConfig<TimeConfig>().GetTimeStamp("stamp"));
}

TEST_F(Configs, ReportLevelStarsAndSkins) {
    const auto& backs = Listen(EventID::OnBackSkinChanged);
    const auto& nuts = Listen(EventID::OnNutSkinChanged);
    GetConfig<UserConfig>().SetMaxNormalLevel(4);
    GetConfig<UserConfig>().AddLevelStar(5);
    GetConfig<UserConfig>().ReduceLevelStar(2);
    GetConfig<ShopConfig>().SetUsingBackSkin(2);
    GetConfig<ShopConfig>().SetUsingNutSkin(1);
    // Choosing the skin already in use does nothing, so the two calls give one event and one post.
    GetConfig<ShopConfig>().SetUsingNutSkin(1);

    // Levels are reported counting from 1, so index 4 becomes "5". The stars are 5 - 2 = 3, and
    // skin_mode joins the back and the nut skin.
    EXPECT_THAT(analysis.properties,
                ElementsAre(Pair("max_start_level", "5"), Pair("skin_mode", "2,1"), Pair("star_hold", "3")));
    // An ASSERT, because the next check indexes into the events and must not run on an empty list.
    ASSERT_THAT(analysis.EventTexts(), ElementsAre("theme_change_success => {theme_before:0,theme_after:2}",
                                                   "nut_change_success => {nut_before:0,nut_after:1}"));
    EXPECT_TRUE(std::holds_alternative<std::string>(analysis.events[0].Parameters[1].Value));
    EXPECT_THAT(backs, ElementsAre(2));
    EXPECT_THAT(nuts, ElementsAre(1));
}

TEST_F(Configs, GrantsAndSpendsReturnThePreviousAmountAndPostOnlyWhenImmediate) {
    using namespace PropSettings;
    using namespace std::placeholders;
    struct Counter {
        EventID updated;
        int (*amount)();
        // std::bind fixes the texts and the false and leaves the amount and the immediate flag, so
        // functions with different parameter lists fit one type.
        std::function<int(int, bool)> grant;
        int (*spend)(int, std::string_view, bool);
    };
    const std::vector<Counter> counters{
        {EventID::OnGoldUpdate, GoldAmount, std::bind(GetGold, _1, "home", "game", false, _2), UseGold},
        {EventID::OnLevelStarUpdate, LevelStarAmount, std::bind(GetLevelStar, _1, "home", "game", false, _2),
         UseLevelStar},
        {EventID::OnPropUndoUpdate, UndoAmount, std::bind(GetPropUndo, _1, "game", false, _2), UsePropUndo},
        {EventID::OnPropBoltUpdate, AddBoltAmount, std::bind(GetPropAddBolt, _1, "game", false, _2), UsePropBolt},
        {EventID::OnPropHintUpdate, HintAmount, std::bind(GetPropHint, _1, "game", false, _2), UsePropHint},
    };
    Testing::LogCapture log;
    for (const Counter& counter : counters) {
        SCOPED_TRACE(static_cast<int>(counter.updated));
        const auto& posted = Listen(counter.updated);
        const int start = counter.amount();

        // Hints, for example, start at 3: granting 5 returns 3, spending 1 returns 8, and 7 are
        // left.
        EXPECT_EQ(counter.grant(5, false), start);
        EXPECT_EQ(counter.spend(1, "game", false), start + 5);
        // Negative amounts change nothing, as the next grant shows by returning start + 4.
        counter.grant(-2, false);
        counter.spend(-3, "game", false);
        EXPECT_THAT(posted, IsEmpty());

        EXPECT_EQ(counter.grant(1, true), start + 4);
        // Spending more than is held goes through and leaves a negative amount: hints go from 8 to
        // -12.
        EXPECT_EQ(counter.spend(20, "game", true), start + 5);
        EXPECT_THAT(posted, ElementsAre(start + 5, start - 15));
    }
    // One line for each negative call on gold and on stars; the three props ignore such calls
    // without logging an error.
    EXPECT_THAT(log.Lines(LogType::Error),
                ElementsAre("金币数额增减有误", "金币数额增减有误", "过关星星数额增减有误", "过关星星数额增减有误"));
}

}  // namespace
}  // namespace Quillmere::Scripts::Data
