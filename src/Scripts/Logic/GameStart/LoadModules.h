// The three stages of loading, in their order. Main thread only.
#pragma once

#include "Foundation/Loader/Module.h"
#include "Scripts/Architecture/SceneController.h"

namespace Quillmere::Scripts {

// Opens the experiments, without waiting for the remote configuration.
class ExperimentModule final : public Foundation::Loader::Module {
public:
    std::string Name() const override { return "ExperimentModule"; }
    int Total() const override { return 20; }

private:
    Task<> LoadLogic() override;
};

// Hands the game's authored data to the facades.
class DataLoadModule final : public Foundation::Loader::CoroutineModule {
public:
    std::string Name() const override { return "DataModule"; }
    int Total() const override { return 20; }

private:
    Routine LoadWithCoroutine() override;
};

// Loads the first scene: the level until the player has won one, and from then on the home.
class SceneLoadModule final : public Foundation::Loader::SceneModule {
public:
    std::string Name() const override { return "SceneModule"; }
    int Total() const override { return 20; }

    void ActiveScene();

    Scenes targetScene = Scenes::GameMain;

private:
    std::shared_ptr<SceneLoad> LoadSceneAsync() override;
};

}  // namespace Quillmere::Scripts
