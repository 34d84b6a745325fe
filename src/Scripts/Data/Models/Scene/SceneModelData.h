// A diorama as authored, with the player's progress in it. Main thread only.
//
// The members that start with a capital are not authored. SceneModelSettings keeps the progress among them.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Field.h"
#include "Engine/Render/Light.h"
#include "Scripts/Data/Models/Scene/SceneModelState.h"

namespace Quillmere::Scripts::Data::Models::Scene {

struct SceneItemData {
    void Read(Engine::Field fields);

    // Unique within its diorama. Items are offered by ascending id.
    int id = 0;
    // Of its object in the diorama.
    std::string name;
    int stars = 0;
    SceneItemType type = SceneItemType::Normal;

    int SceneModelID = 0;
    SceneItemState State = SceneItemState::Hide;
};

struct LightingData {
    void Read(Engine::Field fields);

    Engine::AmbientMode ambientMode = Engine::AmbientMode::ThreeColors;
    Engine::Color ambientSkyColor;
    Engine::Color ambientEquatorColor;
    Engine::Color ambientGroundColor;

    // Found in the loaded diorama.
    Engine::Ref<Engine::Light> MainLight;
};

// Where the screw character starts, and its walk.
struct CharacterData {
    void Read(Engine::Field fields);

    Engine::Vec3 startPosition{0};
    Engine::Vec3 startRotation{0};
    // An asset's name; empty where no character lives.
    std::string timelineAsset;
};

struct SceneModelData {
    void Read(Engine::Field fields);

    // The first item that is not the ground, or null.
    SceneItemData* FirstItem();

    // The row of dioramas is ordered by it.
    int id = 0;
    // Of its asset in the group SceneModel.
    std::string name;
    // The backdrop's gradient.
    Engine::Color firstBackColor;
    Engine::Color secondBackColor;
    float gradientOffset = 0;
    LightingData lightingData;
    CharacterData characterData;
    // Sorted by id when the progress is loaded; from then on each keeps its address.
    std::vector<SceneItemData> itemModels;

    SceneModelState State = SceneModelState::Lock;
};

}  // namespace Quillmere::Scripts::Data::Models::Scene
