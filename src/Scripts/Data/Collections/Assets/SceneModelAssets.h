// The dioramas of the game-data asset. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Scripts/Data/Models/Scene/SceneModelData.h"

namespace Quillmere::Scripts::Data::Collections::Assets {

// The records stay changeable in a constant asset, because they also carry the player's progress.
struct SceneModelAssets {
    void Read(Engine::Field fields);

    // In any order.
    std::vector<std::shared_ptr<Models::Scene::SceneModelData>> modelDataList;
    // The placeholder after the last diorama.
    std::shared_ptr<Models::Scene::SceneModelData> comingSoonData;
};

}  // namespace Quillmere::Scripts::Data::Collections::Assets
