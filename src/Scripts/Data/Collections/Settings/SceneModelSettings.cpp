/*
 * Keeps the dioramas and their progress, which lives both in the shared records and in the scene
 * config. LoadSceneModelAsset has to run first: it reads the stored states into the records, sorts
 * dioramas and items by id, and opens the first diorama for a new player. Queries then read the
 * records alone, and updates go through Store so that both places agree, except for
 * UnlockSceneInAdvance, which writes the config only.
 */
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Data/Collections/Assets/SceneModelAssets.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Data::Collections::SceneModelSettings {
namespace {

using Models::Scene::SceneItemData;
using Models::Scene::SceneModelData;

// The dioramas by ascending id, and the placeholder.
Assets::SceneModelAssets& Loaded() {
    static auto& loaded = *new Assets::SceneModelAssets;
    return loaded;
}

SceneModelData& FindScene(int sceneID) {
    for (const auto& scene : Loaded().modelDataList) {
        if (scene->id == sceneID) return *scene;
    }
    throw std::out_of_range(fmt::format("未找到id为 {} 的指定场景数据！", sceneID));
}

SceneItemData& FindItem(SceneModelData& scene, int itemID) {
    const auto found = std::ranges::find(scene.itemModels, itemID, &SceneItemData::id);
    if (found != scene.itemModels.end()) return *found;
    throw std::out_of_range(fmt::format("在场景 {} 中未找到id为 {} 的指定物体数据！", scene.id, itemID));
}

// Relies on LoadProgress having sorted the items, so the match is the one with the lowest id.
// Terrain is passed over. A locked diorama throws, so -1 means an open one with no such item left.
int NextItemID(int sceneID, SceneItemState state) {
    const SceneModelData& scene = FindScene(sceneID);
    if (scene.State == SceneModelState::Lock) throw std::logic_error(fmt::format("场景 {} 还未解锁！", sceneID));
    for (const SceneItemData& item : scene.itemModels) {
        if (item.type == SceneItemType::Normal && item.State == state) return item.id;
    }
    return -1;
}

// Changes the record and the config together. A state set on the record alone would be lost at the
// next load, which reads it from the config.
void Store(SceneModelData& scene, SceneModelState state) {
    scene.State = state;
    Config().SaveSceneModelState(scene.id, static_cast<int>(state));
}

void Store(SceneItemData& item, SceneItemState state) {
    item.State = state;
    Config().SaveSceneItemState(item.SceneModelID, item.id, static_cast<int>(state));
}

// Gives the diorama its stored progress, and says what that was.
std::string LoadProgress(SceneModelData& scene) {
    scene.State = static_cast<SceneModelState>(Config().GetSceneModelState(scene.id));
    std::string report = fmt::format("sceneID {} state is {}\n", scene.id, EnumName(scene.State));
    for (SceneItemData& item : scene.itemModels) {
        item.State = static_cast<SceneItemState>(Config().GetSceneItemState(scene.id, item.id));
        // Needed before the Store below, which files the item's state under this id.
        item.SceneModelID = scene.id;
        report += fmt::format("itemID {} state is {}\n", item.id, EnumName(item.State));
        // NextItemID passes over terrain, so GetNextHideItemID would never name a hidden piece for
        // a caller to raise. It is raised here instead.
        if (item.type == SceneItemType::Terrain && item.State == SceneItemState::Hide)
            Store(item, SceneItemState::Lock);
    }
    std::ranges::sort(scene.itemModels, {}, &SceneItemData::id);
    return report + std::string(51, '-') + '\n';
}

// A new player starts with the first diorama open, its ground built and one item on offer.
void UpdateFirstSceneModel() {
    if (Loaded().modelDataList.empty()) throw std::invalid_argument("There are no dioramas.");
    // The list is sorted by now, so the front one has the lowest id.
    SceneModelData& first = *Loaded().modelDataList.front();
    if (first.State != SceneModelState::Lock) return;
    // Looked up before anything is changed, so that a throw here leaves the diorama locked and the
    // next load tries again.
    SceneItemData* offer = first.FirstItem();
    if (!offer) throw std::invalid_argument("The first diorama has nothing to buy.");

    // Stored in part, this would never run again, and the open diorama would have nothing on offer for good.
    Config().Archive->WriteTogether([&] {
        Store(first, SceneModelState::Unlock);
        for (SceneItemData& item : first.itemModels) {
            if (item.type == SceneItemType::Terrain) Store(item, SceneItemState::Unlock);
        }
        // For an item, Lock means on offer, and it is the state that GetNextLockedItemID looks
        // for. For a diorama it means closed.
        Store(*offer, SceneItemState::Lock);
    });
}

}  // namespace

GameConfigs::SceneModelConfig& Config() {
    return GameArchives::GetConfig<GameConfigs::SceneModelConfig>();
}

void LoadSceneModelAsset(const std::shared_ptr<const Assets::SceneModelAssets>& sceneModelAssets) {
    if (!sceneModelAssets) throw std::invalid_argument("The diorama asset is missing.");
    // Copies the list but shares the records, so states set from here on also show through the
    // asset that was passed in.
    Loaded() = *sceneModelAssets;

    std::string report;
    for (const auto& scene : Loaded().modelDataList) report += LoadProgress(*scene);
    // Has to come before UpdateFirstSceneModel, which opens the front one.
    // GetFirstUnCompleteSceneID needs the order too: with ids 3, 1, 2 and only 1 complete, it
    // gives 2.
    std::ranges::sort(Loaded().modelDataList, {}, &SceneModelData::id);
    LogUtils::SceneModelLog(report);
    UpdateFirstSceneModel();
}

std::vector<std::shared_ptr<SceneModelData>> GetSceneModelsData() {
    return Loaded().modelDataList;
}

std::shared_ptr<SceneModelData> GetComingSoonData() {
    return Loaded().comingSoonData;
}

int SceneCount() {
    return static_cast<int>(Loaded().modelDataList.size());
}

int GetFirstUnCompleteSceneID() {
    for (const auto& scene : Loaded().modelDataList) {
        if (scene->State != SceneModelState::Complete) return scene->id;
    }
    LogUtils::SceneModelLog("未找到首个未完成场景");
    return -1;
}

int GetNextHideItemID(int sceneID) {
    return NextItemID(sceneID, SceneItemState::Hide);
}

int GetNextLockedItemID(int sceneID) {
    return NextItemID(sceneID, SceneItemState::Lock);
}

bool IsSceneUnlock(int sceneID) {
    const SceneModelState state = FindScene(sceneID).State;
    return state == SceneModelState::Unlock || state == SceneModelState::Complete;
}

bool IsItemUnlock(int sceneID, int itemID) {
    SceneModelData& scene = FindScene(sceneID);
    // The diorama is tested first, so in a locked one an unknown item id gives false instead of a
    // throw.
    return scene.State != SceneModelState::Lock && FindItem(scene, itemID).State == SceneItemState::Unlock;
}

void UpdateScene(int sceneID, SceneModelState state) {
    SceneModelData& scene = FindScene(sceneID);
    LogUtils::SceneModelLog(fmt::format("场景 {} 状态变更为 {}", sceneID, EnumName(state)));
    Store(scene, state);
}

void UpdateItem(int sceneID, int itemID, SceneItemState state) {
    SceneItemData& item = FindItem(FindScene(sceneID), itemID);
    LogUtils::SceneModelLog(fmt::format("场景 {} 中的物体 {} 状态变更为 {}", sceneID, itemID, EnumName(state)));
    Store(item, state);
}

void UnlockSceneInAdvance(int sceneID) {
    // Takes ids to be consecutive: 4 opens 5. Without FindScene, an id past the last diorama does
    // not throw. A loaded record keeps its old state until the next load reads this one.
    Config().SaveSceneModelState(sceneID + 1, static_cast<int>(SceneModelState::Unlock));
}

}  // namespace Quillmere::Scripts::Data::Collections::SceneModelSettings
