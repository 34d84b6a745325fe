// The game's way into the asset catalog. Main thread only.
//
// An address that the catalog does not hold is an AssetError: thrown by the blocking forms, and the outcome of the
// task for the others, which then call nothing back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Prelude.h"

namespace Engine {
class AudioClip;
struct Sprite;
}  // namespace Engine

namespace Quillmere::Scripts {

enum class LoadAddress { UI, Panel, Entity, Effect, Assets, Sound, Sprite, SceneModel };
ENUM_NAMES(LoadAddress, UI, Panel, Entity, Effect, Assets, Sound, Sprite, SceneModel)

namespace LoadManager {

// Such as "Effect/SmallHit".
std::string Address(LoadAddress prefix, std::string_view name);

// The instance has the template's pose relative to `parent`.
GameObject& Instantiate(LoadAddress prefix, std::string_view name, GameObject* parent = nullptr);
// Finishes in a later frame. Cancelled if `parent` is destroyed meanwhile.
Task<> InstantiateAsync(LoadAddress prefix, std::string name, GameObject* parent = nullptr,
                        Delegate<GameObject&> onComplete = {}, bool isActive = true);

namespace Detail {
GameObject& InstantiateLogged(LoadAddress prefix, std::string_view name, GameObject* parent);
Task<Ref<GameObject>> InstantiateLater(LoadAddress prefix, std::string_view name, GameObject* parent);
}  // namespace Detail

// These two give null when the instance's root has no T. The instance stays all the same.
template <class T>
T* InstantiateComponent(LoadAddress prefix, std::string_view name, GameObject* parent = nullptr) {
    return Detail::InstantiateLogged(prefix, name, parent).GetComponent<T>();
}

template <class T>
Task<Ref<T>> InstantiateComponentAsync(LoadAddress prefix, std::string name, GameObject* parent = nullptr) {
    const Ref<GameObject> object = co_await Detail::InstantiateLater(prefix, name, parent);
    co_return object->GetComponent<T>();
}

// Destroys the object at the end of the frame, however it was made. Nothing happens for one that is gone.
void ReleaseGO(Ref<GameObject> object);

// Clips are kept for the process. For one that is already there, `onComplete` runs before this returns.
Task<> LoadAudioAsync(std::string name, Delegate<std::shared_ptr<const AudioClip>> onComplete = {});

std::shared_ptr<const Sprite> LoadSprite(std::string_view name);
Task<> LoadSpriteAsync(std::string name, Delegate<std::shared_ptr<const Sprite>> onComplete = {});

}  // namespace LoadManager
}  // namespace Quillmere::Scripts
