// Changes scenes behind the transition mask. Main thread only.
//
// Call LoadScene, cover the screen, and call ActiveScene once it is covered. The new scene uncovers it.
#pragma once

#include <memory>

#include "Engine/Scene/SceneManager.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

enum class Scenes { GameTest, GameStart, GameHome, GameMain, VFX };
ENUM_NAMES(Scenes, GameTest, GameStart, GameHome, GameMain, VFX)

namespace SceneController {

// The scene last passed to ActiveScene.
inline Scenes CurrentScene = Scenes::GameTest;
// The last load asked for, finished or not.
inline std::shared_ptr<SceneLoad> SceneLoadAsyncOperation;

// The new scene's objects can be found by then, but are not awake.
Event<>& OnActiveSceneChanged();

// Loads the scene and holds it back. Ignored while an earlier load is unfinished.
void LoadScene(Scenes scene);
// Lets the held load through. Throws logic_error when nothing was ever loaded.
void ActiveScene(Scenes scene);

// Loads and activates, reporting from 0 to 1 once a frame.
Task<> LoadSceneWithProgress(Scenes scene, Delegate<float> onProgress);

}  // namespace SceneController

}  // namespace Quillmere::Scripts
