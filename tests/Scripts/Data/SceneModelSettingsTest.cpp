/*
 * Checks the progress through the dioramas and their items, both in memory and in storage. Start
 * registers the archives and loads a small set in mixed order; Progress then turns all states into
 * text and compares them with the stored ones on the way. Loading matters as much as updating
 * here, because it sorts the set, fills in the stored states and opens the first diorama for a new
 * player.
 */
#include "Scripts/Data/Collections/Assets/SceneModelAssets.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Support/FaultyFiles.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data::Collections::SceneModelSettings {
namespace {

using testing::ElementsAre;

// Dioramas 3, 1 and 2, each with the items 2, 0 (the ground) and 1, in those orders.
std::shared_ptr<Assets::SceneModelAssets> Dioramas() {
    const auto assets = std::make_shared<Assets::SceneModelAssets>();
    for (const int id : {3, 1, 2}) {
        auto& scene = *assets->modelDataList.emplace_back(std::make_shared<Models::Scene::SceneModelData>());
        scene.id = id;
        scene.itemModels = {{2, "tent"}, {0, "ground", 0, SceneItemType::Terrain}, {1, "fire"}};
    }
    return assets;
}

void Start() {
    GameArchives::RegisterArchives();
    LoadSceneModelAsset(Dioramas());
}

// A line for each diorama, with its items' states. Checks on the way that storage says the same.
std::vector<std::string> Progress() {
    std::vector<std::string> lines;
    for (const auto& scene : GetSceneModelsData()) {
        EXPECT_EQ(Config().GetSceneModelState(scene->id), static_cast<int>(scene->State));
        // The reference into the vector is used up before the next emplace_back, which may move
        // the lines.
        std::string& line = lines.emplace_back(std::to_string(scene->id) + " " + Engine::EnumName(scene->State) + ":");
        for (const auto& item : scene->itemModels) {
            EXPECT_EQ(Config().GetSceneItemState(scene->id, item.id), static_cast<int>(item.State));
            line += " " + Engine::EnumName(item.State);
        }
    }
    return lines;
}

auto Fails(const char* message) {
    return testing::ThrowsMessage<std::exception>(message);
}

TEST(SceneModelSettings, ANewPlayerHasTheFirstDioramaOpenWithOneItemOnOffer) {
    Start();
    // The lines come sorted by id, and the states within a line by item id. In the open diorama
    // the ground is unlocked, item 1 is on offer and item 2 is hidden.
    EXPECT_THAT(Progress(),
                ElementsAre("1 Unlock: Unlock Lock Hide", "2 Lock: Lock Hide Hide", "3 Lock: Lock Hide Hide"));
    EXPECT_EQ(GetFirstUnCompleteSceneID(), 1);
    EXPECT_EQ(GetNextLockedItemID(1), 1);
    EXPECT_EQ(GetNextHideItemID(1), 2);
    EXPECT_TRUE(IsItemUnlock(1, 0));
    EXPECT_FALSE(IsItemUnlock(1, 1));
    EXPECT_FALSE(IsSceneUnlock(2));
}

TEST(SceneModelSettings, TheFirstDioramaOpensInOneChangeOfTheFile) {
    Testing::FaultyFiles files;
    GameArchives::RegisterArchives();
    // So much ground that the writer would start before it is all built, and stored already, so that it is idle.
    const auto assets = Dioramas();
    // Index 1 is the diorama with id 1, since the set is built in the order 3, 1, 2.
    assets->modelDataList = {assets->modelDataList[1]};
    auto& items = assets->modelDataList[0]->itemModels;
    for (int id = 3; id < 3000; ++id) items.push_back({id, "ground", 0, SceneItemType::Terrain});
    for (const auto& item : items) {
        if (item.type == SceneItemType::Terrain)
            Config().SaveSceneItemState(1, item.id, static_cast<int>(SceneItemState::Lock));
    }
    // The writes from this preparation must be finished, or their changes to the file would be
    // counted below.
    Testing::Await(Config().Archive->WaitForCompletion());

    // A change counts from the removal of its backup, and a kill can come between any two.
    int changes = 0;
    files.FailWhen([&](auto operation, const Engine::Path&) {
        // Returning false lets the operation go ahead; the hook only counts.
        changes += operation == Testing::FaultyFiles::Operation::Remove;
        return false;
    });
    LoadSceneModelAsset(assets);
    // Without this wait, the count could be read, and the hook removed, while the writer is still
    // at work.
    Testing::Await(Config().Archive->WaitForCompletion());
    files.FailWhen(nullptr);

    EXPECT_EQ(changes, 1);
}

TEST(SceneModelSettings, ProgressOutlastsARestart) {
    Testing::RunEarlierProcess([] {
        Start();
        UpdateItem(1, 1, SceneItemState::Unlock);
        UpdateItem(1, 2, SceneItemState::Unlock);
        UpdateScene(1, SceneModelState::Complete);
        UpdateScene(2, SceneModelState::Unlock);
        // 7 is not a known state. It is loaded as it is and shown as a number, and it does not
        // count as unlocked.
        Config().SaveSceneModelState(3, 7);
    });

    Start();
    EXPECT_THAT(Progress(),
                ElementsAre("1 Complete: Unlock Unlock Unlock", "2 Unlock: Lock Hide Hide", "3 7: Lock Hide Hide"));
    EXPECT_EQ(GetFirstUnCompleteSceneID(), 2);
    // Opening diorama 2 with UpdateScene left its ground at Lock, so the search meets a locked
    // item there and must pass over it.
    EXPECT_EQ(GetNextLockedItemID(2), -1) << "the ground is never on offer";
    EXPECT_TRUE(IsSceneUnlock(1));
    EXPECT_FALSE(IsSceneUnlock(3));
}

TEST(SceneModelSettings, TheDioramaAfterTheLastIsOpenedInStorageOnly) {
    Start();
    for (const int id : {1, 2, 3}) UpdateScene(id, SceneModelState::Complete);
    UnlockSceneInAdvance(3);
    EXPECT_EQ(GetFirstUnCompleteSceneID(), -1);
    EXPECT_EQ(SceneCount(), 3);
    // There is no diorama 4 in the set, so its state waits in storage while SceneCount stays at 3.
    EXPECT_EQ(Config().GetSceneModelState(4), 1);
}

TEST(SceneModelSettings, UnknownAndLockedThingsAreErrorsThatChangeNothing) {
    Start();
    const auto before = Progress();
    EXPECT_THAT([] { UpdateScene(9, SceneModelState::Unlock); }, Fails("未找到id为 9 的指定场景数据！"));
    EXPECT_THAT([] { UpdateItem(1, 99, SceneItemState::Unlock); }, Fails("在场景 1 中未找到id为 99 的指定物体数据！"));
    EXPECT_THAT([] { GetNextHideItemID(2); }, Fails("场景 2 还未解锁！"));
    EXPECT_THROW(IsItemUnlock(1, 99), std::out_of_range);
    // Unlike the line above, this does not throw: diorama 2 is locked, and that answers the
    // question before the item is looked up.
    EXPECT_FALSE(IsItemUnlock(2, 99));
    EXPECT_THROW(LoadSceneModelAsset(nullptr), std::invalid_argument);
    // Progress compares memory with storage as well, so this shows that the failed calls changed
    // neither.
    EXPECT_EQ(Progress(), before);
}

}  // namespace
}  // namespace Quillmere::Scripts::Data::Collections::SceneModelSettings
