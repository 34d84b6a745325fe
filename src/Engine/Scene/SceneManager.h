// Which scene is active, and the change to another. Main thread only.
//
// A scene is assets/scenes/NAME.json: {"children": {...}}, whose children are the roots, written as in a Template.
#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Document.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Engine {

// Reaches 0.9 in the frame after it began, and stays there, unfinished, for as long as activation is not allowed.
class SceneLoad : public AsyncOperation {
public:
    float Progress() const override { return _progress; }
    bool IsDone() const override { return _progress >= 1; }

    bool allowActivation = true;
    Event<> OnCompleted;

private:
    friend class SceneManager;
    float _progress = 0;
};

// The moments before the first scene at which libraries start.
enum class LoadPhase { SubsystemRegistration, BeforeSceneLoad };

class SceneManager {
public:
    static Event<>& On(LoadPhase phase);
    // Raises the load phases in order, then activates the first scene. Throws AssetError for a malformed scene.
    static void Boot(const std::string& firstScene);

    // Throws AssetError at once for a scene that is missing or is not JSON.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    // Activates a scene now: destroys every root that is not persistent, builds the new ones, raises
    // OnActiveSceneChanged, and then wakes the new objects.
    static void Load(const std::string& name);

    // Empty before the first scene.
    static const std::string& ActiveScene();
    // The old scene's name and the new one's. The new objects can be found, but are not awake yet.
    static Event<const std::string&, const std::string&>& OnActiveSceneChanged();

private:
    static Task<> Run(std::shared_ptr<SceneLoad> load, std::string name);
};

}  // namespace Engine
