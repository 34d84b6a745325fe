#include "Scripts/Data/Collections/Assets/SceneModelAssets.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data::Collections::SceneModelSettings {
namespace {

using testing::ElementsAre;

// Dioramas 3, 1 and 2, each with the items 2, 0 (the ground) and 1, in those orders.
void Start() {
    const auto assets = std::make_shared<Assets::SceneModelAssets>();
    for (const int id : {3, 1, 2}) {
        auto& scene = *assets->modelDataList.emplace_back(std::make_shared<Models::Scene::SceneModelData>());
        scene.id = id;
        scene.itemModels = {{2, "tent"}, {0, "ground", 0, SceneItemType::Terrain}, {1, "fire"}};
    }
    GameArchives::RegisterArchives();
    LoadSceneModelAsset(assets);
}

// A line for each diorama, with its items' states. Checks on the way that storage says the same.
std::vector<std::string> Progress() {
    std::vector<std::string> lines;
    for (const auto& scene : GetSceneModelsData()) {
        EXPECT_EQ(Config().GetSceneModelState(scene->id), static_cast<int>(scene->State));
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
    EXPECT_THAT(Progress(),
                ElementsAre("1 Unlock: Unlock Lock Hide", "2 Lock: Lock Hide Hide", "3 Lock: Lock Hide Hide"));
    EXPECT_EQ(GetFirstUnCompleteSceneID(), 1);
    EXPECT_EQ(GetNextLockedItemID(1), 1);
    EXPECT_EQ(GetNextHideItemID(1), 2);
    EXPECT_TRUE(IsItemUnlock(1, 0));
    EXPECT_FALSE(IsItemUnlock(1, 1));
    EXPECT_FALSE(IsSceneUnlock(2));
}

TEST(SceneModelSettings, ProgressOutlastsARestart) {
    Testing::RunEarlierProcess([] {
        Start();
        UpdateItem(1, 1, SceneItemState::Unlock);
        UpdateItem(1, 2, SceneItemState::Unlock);
        UpdateScene(1, SceneModelState::Complete);
        UpdateScene(2, SceneModelState::Unlock);
        Config().SaveSceneModelState(3, 7);
    });

    Start();
    EXPECT_THAT(Progress(),
                ElementsAre("1 Complete: Unlock Unlock Unlock", "2 Unlock: Lock Hide Hide", "3 7: Lock Hide Hide"));
    EXPECT_EQ(GetFirstUnCompleteSceneID(), 2);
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
    EXPECT_EQ(Config().GetSceneModelState(4), 1);
}

TEST(SceneModelSettings, UnknownAndLockedThingsAreErrorsThatChangeNothing) {
    Start();
    const auto before = Progress();
    EXPECT_THAT([] { UpdateScene(9, SceneModelState::Unlock); }, Fails("未找到id为 9 的指定场景数据！"));
    EXPECT_THAT([] { UpdateItem(1, 99, SceneItemState::Unlock); }, Fails("在场景 1 中未找到id为 99 的指定物体数据！"));
    EXPECT_THAT([] { GetNextHideItemID(2); }, Fails("场景 2 还未解锁！"));
    EXPECT_THROW(IsItemUnlock(1, 99), std::out_of_range);
    EXPECT_FALSE(IsItemUnlock(2, 99));
    EXPECT_THROW(LoadSceneModelAsset(nullptr), std::invalid_argument);
    EXPECT_EQ(Progress(), before);
}

}  // namespace
}  // namespace Quillmere::Scripts::Data::Collections::SceneModelSettings
