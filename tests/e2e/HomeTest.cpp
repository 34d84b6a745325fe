/*
 * Plays the home scene through the driver and checks the results on the screen, in the stored
 * archives and in the events sent. Two tests follow a new player's first purchase and the
 * completion of a whole diorama, timing checks from the moment a star lands. The third cuts a
 * purchase short: one process snapshots the archives before each file operation, then a process
 * per snapshot launches the game on it and checks what it finds.
 */
#include <map>
#include <set>

#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Support/FaultyFiles.h"
#include "Support/Support.h"
#include "drive/Home.h"
#include "e2e/Player.h"

namespace {

using namespace Quillmere::Scripts::Data::Collections;
using Drive::Driver;
using testing::ElementsAre;
using testing::StartsWith;
namespace Home = Drive::Home;

// The parameters of each such event. The framework adds its own after the game's.
std::vector<std::string> Sent(std::string_view event) {
    std::vector<std::string> texts;
    for (const Engine::Json& parameters : Driver::Events("firebase", event)) texts.push_back(parameters.dump());
    return texts;
}

std::vector<int> Stored(std::initializer_list<const char*> keys) {
    std::vector<int> values;
    for (const char* key : keys) values.push_back(SceneModelSettings::Config().Archive->GetInt(key));
    return values;
}

// Keeps what follows the last slash, so "a/b/back" gives "back". Without a slash rfind gives npos,
// and npos + 1 wraps to 0, which keeps the whole path.
std::vector<std::string> Buttons(const Driver& game) {
    std::vector<std::string> names;
    for (const auto& button : game.Look().buttons) names.push_back(button.path.substr(button.path.rfind('/') + 1));
    return names;
}

// Taps the bubble, and gives the time at which its star has landed.
double Buy(Driver& game, int sceneID) {
    // Read before the tap: once the star has landed this item is unlocked, and the same call would
    // name the one after it.
    const int itemID = SceneModelSettings::GetNextLockedItemID(sceneID);
    Home::TapBubble(game);
    game.WaitUntil([=] { return SceneModelSettings::IsItemUnlock(sceneID, itemID); }, "the star's landing");
    return Engine::Time::Now();
}

TEST(Home, ANewPlayerIsGuidedHomeBuildsTheFirstItemAndPlaysOn) {
    Testing::Player game;
    game.Begin();
    for (int level = 1; level <= 3; ++level) {
        game.WaitUntil([&] { return game.Level().number == level; }, "the next level");
        game.WaitUntilPlayable();
        game.Solve();
        game.WaitForPanel("Victory");
        game.Wait(1.6);
        // The third win offers only the way home, so the loop ends before it looks for nextButton.
        if (level == 3) break;
        EXPECT_THAT(Buttons(game), testing::IsSupersetOf({"homeButton", "nextButton"}));
        game.Click("nextButton");
    }
    EXPECT_THAT(Buttons(game), ElementsAre("homeButton"));
    game.Click("homeButton");

    game.WaitForText("Click here！Use your stars to build！");
    EXPECT_TRUE(game.Look().HasText("2"));
    game.WaitForText("3");
    EXPECT_THAT(Sent("home_page"), ElementsAre(StartsWith(R"({"from":"game_Win","scene_id":1,"object_id":1,)")));
    EXPECT_THAT(Buttons(game), ElementsAre("back"));

    const double landing = Buy(game, 1);
    game.WaitForText("Complete levels to earn stars.");
    EXPECT_NEAR(Engine::Time::Now() - landing, 3.2, 0.1);
    // Both events begin with these parameters, so the result event is matched by appending its own
    // field to this text; hence the comma at the end. Three levels are won, which makes levelid 4.
    const std::string click =
        R"({"scene_id":1,"object_id":1,"activity_id":0,"activity_name":"classic","levelid":4,"rank_lid":3,)";
    EXPECT_THAT(Sent("object_click"), ElementsAre(StartsWith(click)));
    EXPECT_THAT(Sent("object_click_result"), ElementsAre(StartsWith(click + R"("result":"unlocked")")));
    EXPECT_EQ(PropSettings::UserConfig().Archive->GetInt("key_level_star"), 2);
    // An item that is bought is stored as 2, and the next one on offer as 1.
    EXPECT_THAT(Stored({"key_scene_item_1_1", "key_scene_item_1_2"}), ElementsAre(2, 1));
    EXPECT_EQ(GuideSettings::GuideConfig().Archive->GetInt("key_guide_trigger_first_scene_guide"), 1);

    game.Click(Home::Play);
    EXPECT_FALSE(game.Look().HasText("Complete levels to earn stars."));
    game.WaitForScene("GameMain");
    game.WaitUntilPlayable();
    EXPECT_EQ(game.Level().number, 4);
    EXPECT_EQ(Sent("home_play_click").size(), 1);
    EXPECT_EQ(game.Look().errors, 0);
}

TEST(Home, CompletingADioramaOpensTheNext) {
    Driver game;
    Home::Install(game, {.stars = 100});
    Home::WaitUntilIdle(game);
    // The loop stops with one item still to buy, because no hidden item is left behind it. The
    // purchase below is then the one that completes the diorama.
    while (SceneModelSettings::GetNextHideItemID(1) != -1) {
        Buy(game, 1);
        Home::WaitUntilIdle(game);
    }
    const double landing = Buy(game, 1);
    // Waits up to a moment counted from the landing, not from the last wait, so delays don't add
    // up. From 1.6 to 2.4 it waits at most 0.8 seconds.
    const auto waitTill = [&](double seconds) { game.Wait(landing + seconds - Engine::Time::Now()); };
    EXPECT_THAT(Stored({"key_scene_model_1", "key_scene_model_2", "key_scene_item_2_0", "key_scene_item_2_1"}),
                ElementsAre(2, 1, 1, 1));

    waitTill(1.6);
    game.Tap(game.Look().FindButton(Home::Play)->point);  // Refused: the show holds the lock.
    waitTill(2.4);
    EXPECT_FALSE(game.Look().FindButton(Home::Play));
    EXPECT_TRUE(Engine::GameObject::Find("SceneCompleteEffect(Clone)"));
    waitTill(4.1);
    EXPECT_EQ(Sent("scene_change_click").size(), 0);
    waitTill(4.4);
    EXPECT_EQ(Sent("scene_change_click").size(), 1);
    EXPECT_FALSE(Engine::GameObject::Find("SceneCompleteEffect(Clone)"));

    Home::WaitUntilIdle(game);
    EXPECT_TRUE(game.Look().HasText("Western Echoes"));
    EXPECT_THAT(Stored({"key_scene_item_2_0"}), ElementsAre(2));
    EXPECT_THAT(Buttons(game), testing::IsSupersetOf({"back", "play", "left", "right"}));
    int spent = 0;
    const auto camping = SceneModelSettings::GetSceneModelsData().front();
    for (const auto& item : camping->itemModels) spent += item.stars;
    EXPECT_EQ(PropSettings::LevelStarAmount(), 100 - spent);
    EXPECT_EQ(Sent("scene_change_click").size(), 1);
    EXPECT_EQ(Sent("home_play_click").size(), 0);
    EXPECT_EQ(game.Look().errors, 0);
}

// The archives as a kill would leave them before each file operation of a purchase, each in a numbered folder.
struct Kills : testing::TestWithParam<int> {
    static constexpr int Stars = 20;

    static void RecordPurchase(int built, const Engine::Path& archives, const Engine::Path& records) {
        Testing::FaultyFiles files;
        Driver game;
        Home::Install(game, {.built = built, .stars = Stars});
        Home::WaitUntilIdle(game);

        std::set<std::map<Engine::Path, std::string>> states;
        const auto record = [&] {
            std::map<Engine::Path, std::string> state;
            for (const Engine::Path& file : Engine::RealFiles().List(archives)) {
                if (auto bytes = Engine::RealFiles().ReadIfExists(file)) state[file.filename()] = *bytes;
            }
            states.insert(std::move(state));
        };
        // The hook returns false and so fails nothing. It serves as a signal that an operation is
        // about to start, when the files are just what a kill at that point would leave.
        files.FailWhen([&](auto, const Engine::Path& path) {
            if (path.parent_path() == archives) record();
            return false;
        });

        // The two archives have a writer each, so the record alone might not catch the stars going first.
        const auto dioramas = [] {
            return Engine::RealFiles().ReadAll(SceneModelSettings::Config().Archive->FilePath());
        };
        const std::string unbought = dioramas();
        Home::TapBubble(game);
        game.WaitUntil([] { return PropSettings::LevelStarAmount() < Stars; }, "the payment");
        // Once the payment is seen, the diorama file must already have changed: the item is
        // written before the stars are taken. A kill between the two gives the item for free, and
        // doesn't take stars for nothing.
        EXPECT_NE(dioramas(), unbought);
        game.Wait(7);
        // The hook refers to local variables, so it is taken off before they go out of scope. The
        // last record then adds the finished state, which no further operation would announce.
        files.FailWhen(nullptr);
        record();

        int number = 0;
        for (const auto& state : states) {
            const Engine::Path folder = records / std::to_string(++number);
            Engine::RealFiles().CreateFolders(folder);
            for (const auto& [name, bytes] : state) Engine::RealFiles().WriteAll(folder / name, bytes);
        }
    }

    static void ExpectSoundStart(int built) {
        Driver game;
        game.WaitForScene("GameHome");
        game.Wait(0.8);
        EXPECT_FALSE(SceneModelSettings::SceneLock()) << "No opening is played at launch.";

        const auto& items = SceneModelSettings::GetSceneModelsData().front()->itemModels;
        const int itemID = built == Home::Progress::AllButLast ? items.back().id : built + 1;
        const bool bought = SceneModelSettings::IsItemUnlock(1, itemID);
        const bool complete = bought && itemID == items.back().id;
        const int sceneID = complete ? 2 : 1;
        // For an unbought item both values are 20, so stars gone without the item fail here. If it
        // is bought, the full 20 also pass, as the kill may have come before the payment.
        EXPECT_THAT(PropSettings::LevelStarAmount(), testing::AnyOf(Stars, Stars - (bought ? items[itemID].stars : 0)));
        EXPECT_EQ(SceneModelSettings::GetFirstUnCompleteSceneID(), sceneID);
        EXPECT_TRUE(SceneModelSettings::IsItemUnlock(sceneID, 0));
        // A true `bought` adds 1: item 3 stays the next one while unbought, and once bought it
        // gives 4. After a completion the search is in diorama 2, whose first locked item is 1.
        EXPECT_EQ(SceneModelSettings::GetNextLockedItemID(sceneID), complete ? 1 : itemID + bought);
        EXPECT_TRUE(game.Look().FindButton(Home::Bubble));

        game.Click(Home::Play);
        game.WaitForScene("GameMain");
        EXPECT_EQ(game.Look().errors, 0);
    }
};

TEST_P(Kills, AtAnyMomentOfAPurchaseLeaveASoundDioramaAndCostNoStars) {
    const Engine::Path archives = Testing::DataFolder() / "Preferences", records = Testing::DataFolder() / "kills";
    Testing::RunEarlierProcess([&] { RecordPurchase(GetParam(), archives, records); });

    const auto kills = Engine::RealFiles().List(records);
    EXPECT_GE(kills.size(), 3) << "Before, between and after the two archives' writes.";
    for (const Engine::Path& kill : kills) {
        SCOPED_TRACE(kill);
        // A launch may write to the archives, so the last one's files are cleared first. The
        // rename also needs its target out of the way.
        std::filesystem::remove_all(archives);
        std::filesystem::rename(kill, archives);
        Testing::RunEarlierProcess([&] { ExpectSoundStart(GetParam()); });
    }
}
INSTANTIATE_TEST_SUITE_P(Home, Kills, testing::Values(2, Home::Progress::AllButLast),
                         [](const auto& info) { return info.param == 2 ? "Item" : "Completion"; });

}  // namespace
