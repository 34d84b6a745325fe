/*
 * Turns a prefix and a name into a catalog address and hands the loading to Catalog, either
 * blocking or as a task. The asynchronous forms await the catalog first and call onComplete after
 * it, so a load that throws never reaches the callback. Only sounds are cached here; sprites and
 * instances go to the catalog on each call.
 */
#include "Scripts/Architecture/LoadManager.h"

#include <unordered_map>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::LoadManager {

std::string Address(LoadAddress prefix, std::string_view name) {
    return fmt::format("{}/{}", EnumName(prefix), name);
}

GameObject& Instantiate(LoadAddress prefix, std::string_view name, GameObject* parent) {
    return Catalog::Instantiate(Address(prefix, name), parent);
}

Task<> InstantiateAsync(LoadAddress prefix, std::string name, GameObject* parent, Delegate<GameObject&> onComplete,
                        bool isActive) {
    const Ref<GameObject> object = co_await Detail::InstantiateLater(prefix, name, parent);
    object->SetActive(isActive);
    onComplete(*object);
}

GameObject& Detail::InstantiateLogged(LoadAddress prefix, std::string_view name, GameObject* parent) {
    LogUtils::LoadingLog(fmt::format("try instantiate {} / {}", EnumName(prefix), name));
    return Instantiate(prefix, name, parent);
}

Task<Ref<GameObject>> Detail::InstantiateLater(LoadAddress prefix, std::string_view name, GameObject* parent) {
    // A plain function, not a coroutine: the address is built before it returns, so the view in
    // `name` need not outlive the call.
    return Catalog::InstantiateAsync(Address(prefix, name), parent);
}

// An instance holds its own share of the assets that it uses, so destroying it is all the release it needs.
void ReleaseGO(Ref<GameObject> object) {
    if (!object) return;
    LogUtils::LoadingLog("try release " + object->name);
    object->Destroy();
}

Task<> LoadAudioAsync(std::string name, Delegate<std::shared_ptr<const AudioClip>> onComplete) {
    static auto& loadedSounds = *new std::unordered_map<std::string, std::shared_ptr<const AudioClip>>;
    if (!loadedSounds.contains(name)) {
        // Stored only once the load has succeeded, so a failed one leaves no entry and the next
        // request tries again.
        auto clip = co_await Catalog::LoadAsync<AudioClip>(Address(LoadAddress::Sound, name));
        loadedSounds[name] = std::move(clip);
    }
    onComplete(loadedSounds.at(name));
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view name) {
    return Catalog::Load<Sprite>(Address(LoadAddress::Sprite, name));
}

Task<> LoadSpriteAsync(std::string name, Delegate<std::shared_ptr<const Sprite>> onComplete) {
    onComplete(co_await Catalog::LoadAsync<Sprite>(Address(LoadAddress::Sprite, name)));
}

}  // namespace Quillmere::Scripts::LoadManager
