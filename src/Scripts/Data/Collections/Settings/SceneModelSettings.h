// The player's way through the dioramas, and the locks on the home screen's input. Main thread only.
//
// The records are shared: whoever holds one sees a change at once, and every change is stored at once. An id that
// names no diorama or item throws and changes nothing.
#pragma once

#include <memory>
#include <vector>

#include "Scripts/Data/GameConfigs/SceneModelConfig.h"
#include "Scripts/Data/Models/Scene/SceneModelState.h"

namespace Quillmere::Scripts::Data::Models::Scene {
struct SceneModelData;
}

namespace Quillmere::Scripts::Data::Collections {

namespace Assets {
struct SceneModelAssets;
}

namespace SceneModelSettings {

// How many flows are running that a tap must not interrupt. Each adds one when it starts and takes it off at its end.
inline int SceneLockCount = 0;
// While set, the price bubbles ignore taps.
inline bool PinchLock = false;
// Lets the debug view drive the dioramas whatever is running.
inline bool DebugMode = false;

// Whether the home screen ignores taps now.
inline bool SceneLock() {
    return SceneLockCount > 0 && !DebugMode;
}

GameConfigs::SceneModelConfig& Config();

// Takes the dioramas with their stored progress, and opens the first one for a new player. Once per process.
void LoadSceneModelAsset(const std::shared_ptr<const Assets::SceneModelAssets>& sceneModelAssets);

// By ascending id.
std::vector<std::shared_ptr<Models::Scene::SceneModelData>> GetSceneModelsData();
// The placeholder after the last diorama.
std::shared_ptr<Models::Scene::SceneModelData> GetComingSoonData();
int SceneCount();

// -1 when all are complete.
int GetFirstUnCompleteSceneID();
// The first item to buy that is still hidden, or on offer; -1 when there is none. Throws for a locked diorama.
int GetNextHideItemID(int sceneID);
int GetNextLockedItemID(int sceneID);
// Open or complete.
bool IsSceneUnlock(int sceneID);
// False for any item of a locked diorama.
bool IsItemUnlock(int sceneID, int itemID);

void UpdateScene(int sceneID, SceneModelState state);
void UpdateItem(int sceneID, int itemID, SceneItemState state);
// Stores the diorama after `sceneID` as open though it does not exist yet, for the update that will bring it.
void UnlockSceneInAdvance(int sceneID);

}  // namespace SceneModelSettings
}  // namespace Quillmere::Scripts::Data::Collections
