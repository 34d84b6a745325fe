// Boots the game, from the start scene's first frame to the first scene that can be played. Main thread only.
#pragma once

#include <memory>

#include "Engine/UI/RectTransform.h"
#include "Foundation/Loader/ModuleLoader.h"
#include "Scripts/Logic/GameStart/LoadModules.h"

namespace Quillmere::Scripts {

// Nothing loads until the terms have been accepted. The bar is a fixed animation, which waits at 60 % for the loader.
class GameStart final : public Component {
public:
    void Read(Field fields) override;

    // Destroyed outside debug packages.
    Ref<GameObject> inGameDebug;
    // The bar's fill, and its width when full.
    Ref<RectTransform> progressImageRect;
    float endProgressWidth = 0;
    // In seconds.
    float firstHalfDuration = 1;
    float secondHalfDuration = 0.5f;

private:
    void Start() override;

    void InitLibraries();
    void InitLoadModule();
    void InAppLogic();
    void HandlePrivacy();
    void ToLoading();
    Task<> LoadTween();
    void ActiveStartScene();

    std::shared_ptr<Foundation::Loader::ModuleLoader> _loader;
    std::shared_ptr<SceneLoadModule> _sceneModule;
    bool _loadComplete = false;
};

}  // namespace Quillmere::Scripts
