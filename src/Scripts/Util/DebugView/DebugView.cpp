/*
 * Builds a strip of test buttons that call straight into game code. Awake keeps the component as
 * Instance in a debug package and otherwise destroys its object; Start then adds the buttons that
 * suit the current scene and hooks up the show button. Buttons whose caption shows a setting are
 * kept in members, so that their handlers can rewrite it after a switch. The static calls that
 * show or hide the strip go through Instance and do nothing without one.
 */
#include "Scripts/Util/DebugView/DebugView.h"

#include "Engine/Core/Log.h"
#include "Foundation/Experiment/ExperimentClient.h"
#include "Foundation/Runtime.Environment/VeltraRuntime.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/SceneModel/Contexts.h"

namespace Quillmere::Scripts::Util {

namespace GameSettings = Data::Collections::GameSettings;
namespace SceneModelSettings = Data::Collections::SceneModelSettings;

void DebugView::ShowDebug() {
    // Leaves the tap count alone, so the next tap carries on from the step reached before.
    if (Instance) Instance->_buttonsParent->SetActive(true);
}

void DebugView::HideDebug() {
    if (Instance) Instance->_buttonsParent->SetActive(false);
}

void DebugView::ShowDebugGizmo() {
    GameSettings::DrawGizmos = true;
}
void DebugView::HideDebugGizmo() {
    GameSettings::DrawGizmos = false;
}

void DebugView::Read(Field fields) {
    fields.Require("showButton", _showButton);
    fields("buttonsParent", _buttonsParent);
    fields("buttonPrefab", _buttonPrefab);
    fields.Require("debugInputPanel", _debugInputPanel);
}

void DebugView::Awake() {
    Log::Info("DebugController.isDebugMode()" + Strings::ToText(Runtime::VeltraRuntime::IsDebugPackage()));
    // The choice rests on the answer of GameSettings, not on the one logged above.
    if (GameSettings::IsDebugPackage()) {
        Instance = this;
    } else {
        Owner().DestroyImmediate();
    }
}

void DebugView::Start() {
    if (SceneController::CurrentScene == Scenes::GameMain) AddLevelButtons();
    if (SceneController::CurrentScene == Scenes::GameHome) {
        // Set only in this scene. ChangeSceneLockMode writes to this button, so it must not be
        // called where the button does not exist.
        _sceneLockModeButton = AddNormalButton("場景調試\n关", {this, &DebugView::ChangeSceneLockMode});
        AddNormalButton("解鎖場景", {this, &DebugView::UnlockItems});
    }
    AddNormalButton("Exp\nPanel", Foundation::Experiment::ExperimentClient::OpenExperimentsPanel);
    _logModeButton = AddNormalButton("Log\nMode", {this, &DebugView::SwitchLogType});
    _closeAdButton = AddNormalButton("Ad\nOpen", {this, &DebugView::CloseAd});

    _showButton->OnClick += {this, &DebugView::ChangeShow};
    // The colour has to be remembered before ChangeShow makes it transparent.
    _showButtonColor = _showButton->Owner().Require<Image>().color;
    ChangeShow();
}

void DebugView::AddLevelButtons() {
    AddNormalButton("Victory", &GameController::DebugVictory);
    AddNormalButton("Last", &GameController::DebugLast);
    AddNormalButton("Next", &GameController::DebugNext);
    AddNormalButton("Goto", [this] { GetInput("Jump to level", &ToGoto); });
    AddNormalButton("Goto\nSpecial", [this] { GetInput("Jump to special level", &ToSpecialGoto); });
}

DebugButton& DebugView::AddNormalButton(std::string caption, Action action) {
    // Logged before the check, so the log shows the state of both references even when the next
    // line throws.
    LogUtils::ToolLog(fmt::format("prefab is null - {}, parent is null - {}", Strings::ToText(!_buttonPrefab),
                                  Strings::ToText(!_buttonsParent)));
    if (!_buttonPrefab) throw MissingReference();
    GameObject& object = _buttonPrefab->Instantiate(_buttonsParent.Get());
    // Has to come before the caption is moved into Init.
    object.name = Strings::Replace(caption, "\n", " ");
    auto& button = object.Require<DebugButton>();
    button.Init(std::move(caption), std::move(action));
    return button;
}

void DebugView::ChangeShow() {
    // The count starts at 2, so the call from Start makes it 3 and hides the button. The taps
    // after it give 4, 5, 6 and 7, that is steps 0, 1, 2 and 3: button shown, strip open, strip
    // closed, button hidden.
    const int step = ++_showButtonClickTimes % 4;
    _buttonsParent->SetActive(step == 1);
    // The button is already visible from step 0.
    if (step == 1) return;

    const bool visible = step != 3;
    GameObject& button = _showButton->Owner();
    // Only the alpha changes, because the hidden button must still take the tap that brings it
    // back.
    button.Require<Image>().color = visible ? _showButtonColor : _showButtonColor.WithAlpha(0);
    button.Child("Text").SetActive(visible);
}

void DebugView::GetInput(std::string prompt, Delegate<const std::string&> callback) {
    _debugInputPanel->Open(std::move(prompt), std::move(callback));
}

void DebugView::ToGoto(const std::string& text) {
    if (const auto level = Strings::Parse<int>(text)) GameController::DebugTo(*level);
}

void DebugView::ToSpecialGoto(const std::string& text) {
    if (const auto level = Strings::Parse<int>(text)) GameController::DebugToSpecial(*level);
}

void DebugView::SwitchLogType() {
    _logModeButton->SetDescription("LogType\n" + LogUtils::SwitchLogState());
}

void DebugView::CloseAd() {
    AdManager::DebugNoAd = !AdManager::DebugNoAd;
    // The caption names the present state of the ads, not what the next tap will do.
    _closeAdButton->SetDescription(AdManager::DebugNoAd ? "Ad\nClose" : "Ad\nOpen");
}

void DebugView::ChangeSceneLockMode() {
    SceneModelSettings::DebugMode = !SceneModelSettings::DebugMode;
    _sceneLockModeButton->SetDescription(SceneModelSettings::DebugMode ? "場景調試\n开" : "場景調試\n关");
}

Task<> DebugView::UnlockItems() {
    if (!SceneModelSettings::DebugMode) co_return UIManager::Instance().Toast("請打開場景調試");
    // `_unlocked` means that a run is in progress, so a second tap during it does nothing.
    if (std::exchange(_unlocked, true)) co_return;
    // Serves as a scope guard: the flag is cleared however the run ends, a cancelled delay
    // included. It is made after the test above, so that a refused second call does not clear the
    // flag of the first.
    const Connection running([this] { _unlocked = false; });

    // Read once, so the run stays with this diorama and does not go on to the next.
    const int scene = SceneModelSettings::GetFirstUnCompleteSceneID();
    // Asked again on each turn, as the event is meant to have unlocked the item before; -1 means
    // that none is left.
    for (int item; (item = SceneModelSettings::GetNextLockedItemID(scene)) != -1;) {
        // The diorama gives this count back, but only the one in view is listening.
        ++SceneModelSettings::SceneLockCount;
        GameEventHandler::Instance().PostEvent(EventID::OnItemModelUnlocked,
                                               Logic::SceneModel::ItemModelContext{item, scene});
        // An item that is still locked had no listener, so the count raised above is taken back
        // here: 3 becomes 4 and then 3 again. This relies on the handlers having run by the time
        // PostEvent returns.
        if (!SceneModelSettings::IsItemUnlock(scene, item)) --SceneModelSettings::SceneLockCount;
        // The token ends the run when this component is destroyed.
        co_await Delay(1, DestroyToken());
    }
}

}  // namespace Quillmere::Scripts::Util
