/*
 * Fills a diorama's records from its authored fields and finds its first item that isn't ground.
 * The lighting, the character and the items have a Read of their own, and the members for progress
 * are left untouched.
 */
#include "Scripts/Data/Models/Scene/SceneModelData.h"

namespace Quillmere::Scripts::Data::Models::Scene {

void SceneItemData::Read(Engine::Field fields) {
    // Only id and name go through Require; stars and type have defaults in the header.
    fields.Require("id", id);
    fields.Require("name", name);
    fields("stars", stars);
    fields("type", type);
}

void LightingData::Read(Engine::Field fields) {
    fields("ambientMode", ambientMode);
    fields("ambientSkyColor", ambientSkyColor);
    fields("ambientEquatorColor", ambientEquatorColor);
    fields("ambientGroundColor", ambientGroundColor);
}

void CharacterData::Read(Engine::Field fields) {
    fields("startPosition", startPosition);
    fields("startRotation", startRotation);
    fields("timelineAsset", timelineAsset);
}

void SceneModelData::Read(Engine::Field fields) {
    fields.Require("id", id);
    fields.Require("name", name);
    fields("firstBackColor", firstBackColor);
    fields("secondBackColor", secondBackColor);
    fields("gradientOffset", gradientOffset);
    fields("lightingData", lightingData);
    fields("characterData", characterData);
    fields("itemModels", itemModels);
}

// Follows the list's order, so it gives the lowest id only once the items are sorted. The pointer
// leads into itemModels and dangles if the vector reallocates.
SceneItemData* SceneModelData::FirstItem() {
    for (SceneItemData& item : itemModels) {
        if (item.type != SceneItemType::Terrain) return &item;
    }
    return nullptr;
}

}  // namespace Quillmere::Scripts::Data::Models::Scene
