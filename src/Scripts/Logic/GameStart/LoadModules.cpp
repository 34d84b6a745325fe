/*
 * Does the work of the loader's three stages: experiments, authored data, and the first scene. The
 * data stage loads a single root asset and passes its parts on to the settings facades. The scene
 * stage picks its target when loading begins and keeps it in targetScene, so the later activation
 * refers to the same scene.
 */
#include "Scripts/Logic/GameStart/LoadModules.h"

#include "Engine/Assets/Assets.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/Collections/Assets/GameAssets.h"
#include "Scripts/Data/Collections/Settings/LanguageSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/Collections/Settings/SpriteRenderSettings.h"
#include "Scripts/Logic/Experiment/ExperimentManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

namespace Collections = Data::Collections;

Task<> ExperimentModule::LoadLogic() {
    Foundation::Experiment::InitialConfiguration configuration;
    // Zero means that the start does not wait for a remote answer.
    configuration.RemoteTimeoutInMs = 0;
    co_await Foundation::Experiment::ExperimentClient::Initialize(configuration);
    // Has to follow the awaited initialization, since it links to the experiments opened there.
    ExperimentManager::LinkExp();
}

Routine DataLoadModule::LoadWithCoroutine() {
    using Collections::Assets::GameAssets;
    // Gives way until the catalog is free for this load; the steps after it run in one go.
    co_yield Catalog::WaitForTurn();
    // This one asset holds the level, sprite, scene model and locale assets that are handed out
    // below.
    const auto assets = Catalog::Load<GameAssets>(LoadManager::Address(LoadAddress::Assets, "GameAsset"));
    LogUtils::DataLog("load game asset succeed");
    Collections::LevelSettings::LoadLevelAssets(assets->levelAssetsA);
    LogUtils::DataLog("load level asset succeed");
    Collections::SpriteRenderSettings::LoadAssets(assets->renderAssets);
    LogUtils::DataLog("load sprite asset succeed");
    Collections::SceneModelSettings::LoadSceneModelAsset(assets->sceneModelAssets);
    LogUtils::DataLog("load scene model asset succeed");
    Collections::LanguageSettings::LoadLanguageAsset(assets->localeAssets);
    LogUtils::DataLog("load locale asset succeed");
}

std::shared_ptr<SceneLoad> SceneLoadModule::LoadSceneAsync() {
    // With a highest level of 0 the player goes straight into the level; from 1 on the home screen
    // comes first.
    targetScene = Collections::LevelSettings::MaxNormalLevel() < 1 ? Scenes::GameMain : Scenes::GameHome;
    SceneController::LoadScene(targetScene);
    // Read after LoadScene, so that it is the operation of this load.
    return SceneController::SceneLoadAsyncOperation;
}

// Hides the base method of the same name rather than overriding it, so it calls that one itself
// before the controller switches to the scene chosen in LoadSceneAsync.
void SceneLoadModule::ActiveScene() {
    SceneModule::ActiveScene();
    SceneController::ActiveScene(targetScene);
}

}  // namespace Quillmere::Scripts
