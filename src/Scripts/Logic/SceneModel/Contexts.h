// The payloads of the diorama events on the bus. A sender fills in only what its receivers need.
#pragma once

#include <memory>
#include <string>

#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// A diorama that is shown, opened or completed.
struct SceneModelContext {
    int ID = 0;
    std::string Name;
    Color BackFirstColor{0, 0, 0, 0};
    Color BackSecondColor{0, 0, 0, 0};
    float GradientOffset = 0;
    // It is the first, or the last, of the row.
    bool NoLastModel = false;
    bool NoNextModel = false;
    std::shared_ptr<const Data::Models::Scene::LightingData> LightingData;
};

// An item that was bought.
struct ItemModelContext {
    int ItemID = 0;
    int SceneID = 0;
    std::string Name;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
