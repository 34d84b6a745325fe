/*
 * Reads and writes the progress of dioramas and their items as plain integers, each under a key
 * built from the ids; no id or state is checked here.
 */
#include "Scripts/Data/GameConfigs/SceneModelConfig.h"

#include <fmt/format.h>

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

std::string ModelKey(int id) {
    return fmt::format("key_scene_model_{}", id);
}

// Item 3 of diorama 12 is kept under "key_scene_item_12_3". The underscore between the ids keeps
// it apart from item 23 of diorama 1.
std::string ItemKey(int sceneModelID, int id) {
    return fmt::format("key_scene_item_{}_{}", sceneModelID, id);
}

}  // namespace

int SceneModelConfig::GetSceneModelState(int id) const {
    return Archive->GetInt(ModelKey(id));
}

void SceneModelConfig::SaveSceneModelState(int id, int state) {
    Archive->SetInt(ModelKey(id), state);
}

int SceneModelConfig::GetSceneItemState(int sceneModelID, int id) const {
    return Archive->GetInt(ItemKey(sceneModelID, id));
}

void SceneModelConfig::SaveSceneItemState(int sceneModelID, int id, int state) {
    Archive->SetInt(ItemKey(sceneModelID, id), state);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
