/*
 * Wraps the engine's scene loading in two steps that share SceneLoadAsyncOperation: LoadScene
 * starts a load and holds its activation, and ActiveScene releases it. Both loading functions call
 * Watch first, so scene changes are logged and passed on even if nobody has asked for the event.
 */
#include "Scripts/Architecture/SceneController.h"

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::SceneController {

namespace {

// Follows the engine from the first use of this facade.
Event<>& Watch() {
    // Subscribes once, at the first call. The event is never deleted because the engine's
    // subscriber keeps a pointer to it.
    static Event<>& changed = []() -> Event<>& {
        auto* event = new Event<>;
        SceneManager::OnActiveSceneChanged() += [event](const std::string& from, const std::string& to) {
            LogUtils::SceneLog(fmt::format("active scene {} change to {}", from, to));
            (*event)();
        };
        return *event;
    }();
    return changed;
}

}  // namespace

Event<>& OnActiveSceneChanged() {
    return Watch();
}

void LoadScene(Scenes scene) {
    Watch();
    if (SceneLoadAsyncOperation && !SceneLoadAsyncOperation->IsDone()) return;
    SceneLoadAsyncOperation = SceneManager::LoadAsync(EnumName(scene));
    SceneLoadAsyncOperation->allowActivation = false;
}

void ActiveScene(Scenes scene) {
    if (!SceneLoadAsyncOperation) throw std::logic_error("No scene has been loaded.");
    LogUtils::SceneLog(fmt::format("allow scene {} active", EnumName(scene)));
    SceneLoadAsyncOperation->allowActivation = true;
    CurrentScene = scene;
}

Task<> LoadSceneWithProgress(Scenes scene, Delegate<float> onProgress) {
    Watch();
    // The local copy keeps this load alive and polled even if another call replaces the shared
    // one.
    const auto load = SceneLoadAsyncOperation = SceneManager::LoadAsync(EnumName(scene));
    while (!load->IsDone()) {
        onProgress(load->Progress());
        co_await NextFrame();
    }
    onProgress(1);
}

}  // namespace Quillmere::Scripts::SceneController
