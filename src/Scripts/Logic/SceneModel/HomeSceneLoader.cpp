/*
 * Loads the dioramas one by one under their slots, then turns step requests and completions into
 * camera moves. A request changes `_activeID` and aims the camera; the camera's start event then
 * puts the old diorama to rest, and its end event wakes the new one. Until that end event
 * `_currentSceneModel` still names the old diorama. The start takes one count of the home lock and
 * the end gives it back, so the two must come in pairs.
 */
#include "Scripts/Logic/SceneModel/HomeSceneLoader.h"

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"

namespace Quillmere::Scripts::Logic::SceneModel {

using namespace Data::Collections;

void HomeSceneLoader::Read(Field fields) {
    fields.Require("homeCamera", homeCamera);
    fields.Require("scenesTrans", scenesTrans);
}

void HomeSceneLoader::Expose(Bindings& bindings) {
    bindings.Handler("NextScene", {this, &HomeSceneLoader::NextScene});
    bindings.Handler("LastScene", {this, &HomeSceneLoader::LastScene});
}

void HomeSceneLoader::OnDestroy() {
    GameEventHandler::Instance().Unregister(EventID::OnSceneModelCompleteEnd, this,
                                            &HomeSceneLoader::OnSceneModelComplete);
    SceneModelSettings::SceneLockCount = 0;
}

Task<> HomeSceneLoader::LaunchScene() {
    auto row = SceneModelSettings::GetSceneModelsData();
    // Read before the coming-soon entry joins the row, so that a player who has finished
    // everything lands on the last real diorama. The row must not be empty here.
    const int lastID = row.back()->id;
    row.push_back(SceneModelSettings::GetComingSoonData());
    for (const auto& data : row) {
        // The number of models loaded so far is the index of the next slot. With four real
        // dioramas the coming-soon one takes slot 4, so five slots are needed, or `at` throws.
        GameObject& slot = *scenesTrans.at(_models.size());
        const auto model =
            co_await LoadManager::InstantiateComponentAsync<BaseSceneModel>(LoadAddress::SceneModel, data->name, &slot);
        _models.push_back(model);
        model->OnInit(data);
    }

    const int unfinishedID = SceneModelSettings::GetFirstUnCompleteSceneID();
    _activeID = unfinishedID == -1 ? lastID : unfinishedID;
    _currentSceneModel = ChosenModel();
    AimCamera();
    LogUtils::SceneModelLog(fmt::format("机位初始化至 {}", _activeID));
    _currentSceneModel->Active(true);
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelLoaded, ChosenContext());

    // The opening view was activated directly, with true; these handlers serve the later moves and
    // pass false.
    homeCamera->OnCameraChangeStart += {this, &HomeSceneLoader::OnChangeStart};
    homeCamera->OnCameraChangeEnd += {this, &HomeSceneLoader::OnChangeEnd};
    GameEventHandler::Instance().Register(EventID::OnSceneModelCompleteEnd, this,
                                          &HomeSceneLoader::OnSceneModelComplete);
}

void HomeSceneLoader::Step(int direction) {
    // Nothing is current until the whole row has loaded, so earlier requests end here, before
    // `_activeID` is of any use as a position.
    if (!_currentSceneModel || homeCamera->Cutting() || SceneModelSettings::SceneLock()) return;
    if (direction > 0 ? NoNext() : NoLast()) {
        return LogUtils::SceneModelLog(fmt::format("尝试切换机位 {} 失败，超出范围", _activeID + direction));
    }
    _activeID += direction;
    ActiveCamera();
}

bool HomeSceneLoader::AimCamera() {
    return homeCamera->ChangeTo(_activeID, ChosenModel().State() != SceneModelState::Lock);
}

void HomeSceneLoader::ActiveCamera() {
    // If the chosen diorama is already the current one, the camera is not aimed and no event goes
    // out.
    if (&ChosenModel() != _currentSceneModel.Get() && AimCamera()) PostSceneChanged();
}

void HomeSceneLoader::PostSceneChanged() {
    const SceneModelContext context = ChosenContext();
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelChanged, context);
    GameEventHandler::Instance().PostEvent(EventID::OnSceneModelUnlock, context);
    AnalysisManager::SendNormalEvent("scene_change_click");
}

void HomeSceneLoader::OnChangeStart() {
    _currentSceneModel->Inactive();
    ++SceneModelSettings::SceneLockCount;
}

void HomeSceneLoader::OnChangeEnd() {
    ChosenModel().Active(false);
    _currentSceneModel = ChosenModel();
    --SceneModelSettings::SceneLockCount;
}

void HomeSceneLoader::OnSceneModelComplete(SceneModelContext) {
    const int unfinishedID = SceneModelSettings::GetFirstUnCompleteSceneID();
    // With nowhere to go, this still brings the overlay back.
    if (unfinishedID == -1) return PostSceneChanged();
    // Skips the checks in Step on purpose of order: the completed diorama gives its lock count
    // back only after it has posted this event.
    _activeID = unfinishedID;
    ActiveCamera();
}

SceneModelContext HomeSceneLoader::ChosenContext() const {
    const BaseSceneModel& model = ChosenModel();
    // The light is put into a new LightingData built from the stored one, which leaves the
    // diorama's record untouched.
    auto lighting = std::make_shared<Data::Models::Scene::LightingData>(model.SceneData().lightingData);
    lighting->MainLight = model.MainLight();

    SceneModelContext context = model.Context();
    context.NoLastModel = NoLast();
    context.NoNextModel = NoNext();
    context.LightingData = std::move(lighting);
    return context;
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
