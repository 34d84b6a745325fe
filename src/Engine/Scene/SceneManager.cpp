/*
 * Holds the active scene's name and changes scenes through ObjectBuilder::ReplaceScene. Boot
 * raises the load phases first; LoadAsync leaves the work to the coroutine Run, which ends in the
 * same Load.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ObjectBuilder.h"

namespace Engine {
namespace {

struct State {
    // Indexed by LoadPhase, so the size must match its enumerators.
    std::array<Event<>, 2> phases;
    Event<const std::string&, const std::string&> activeSceneChanged;
    std::string activeScene;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

std::shared_ptr<const Document> SceneDocument(const std::string& name) {
    return Assets::LoadDocument("scenes/" + name);
}

}  // namespace

Event<>& SceneManager::On(LoadPhase phase) {
    return TheState().phases[static_cast<std::size_t>(phase)];
}

void SceneManager::Boot(const std::string& firstScene) {
    for (const Event<>& phase : TheState().phases) phase();
    Load(firstScene);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    // The result is dropped: this is here to throw to the caller rather than inside the coroutine.
    SceneDocument(name);
    auto load = std::make_shared<SceneLoad>();
    Run(load, name);
    return load;
}

Task<> SceneManager::Run(std::shared_ptr<SceneLoad> load, std::string name) {
    do {
        co_await Catalog::WaitForTurn();
        load->_progress = 0.9f;
    } while (!load->allowActivation);
    Load(name);
    // Set before the event, so that its handlers find IsDone true.
    load->_progress = 1;
    load->OnCompleted();
}

void SceneManager::Load(const std::string& name) {
    // The name is copied because the reference may be the one from ActiveScene, which the exchange
    // overwrites.
    ObjectBuilder::ReplaceScene(*SceneDocument(name), [name] {
        const std::string previous = std::exchange(TheState().activeScene, name);
        LogExceptions([&] { OnActiveSceneChanged()(previous, name); });
    });
}

const std::string& SceneManager::ActiveScene() {
    return TheState().activeScene;
}

Event<const std::string&, const std::string&>& SceneManager::OnActiveSceneChanged() {
    return TheState().activeSceneChanged;
}

}  // namespace Engine
