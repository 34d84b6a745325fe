/*
 * Runs the level's drop-down menu. Awake binds the children and copies the stored sound and
 * vibration settings into the toggles, whose later changes are written back, shown and reported.
 * Taps on the mask open or close the menu through OpenOrClose. The home button stages the level,
 * loads the home scene behind the TransferMask, and makes that scene active once the mask has
 * finished coming in.
 */
#include "Scripts/UI/Hud/GameSettingView.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/UI/Buttons/CubeButton.h"
#include "Scripts/UI/Buttons/CubeToggle.h"
#include "Scripts/UI/TransferMask.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::UI {
namespace {

// Looks the settings up on each call, so no reference to them is kept in the view.
Data::GameConfigs::SettingConfig& Config() {
    return Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>();
}

void ReportSwitch(std::string event, bool on) {
    AnalysisManager::SendNormalEvent(std::move(event), {{"result", on ? "on" : "off"}, {"from", "game"}});
}

}  // namespace

void GameSettingView::Expose(Bindings& bindings) {
    bindings.Handler("OnClickMask", {this, &GameSettingView::OnClickMask});
}

void GameSettingView::Awake() {
    GameObject& root = Owner().Child("GameSettingAni");
    _animator = root.Require<Animator>();
    _soundBanImage = root.Child("content/sound/sound_ban").Require<Image>();
    _vibrateBanImage = root.Child("content/vibrate/vibrate_ban").Require<Image>();
    auto& soundToggle = root.Child("content/sound").Require<CubeToggle>();
    auto& vibrateToggle = root.Child("content/vibrate").Require<CubeToggle>();

    root.Child("mask").Require<Button>().OnClick += {this, &GameSettingView::OnClickMask};
    soundToggle.OnToggle += {this, &GameSettingView::OnClickSound};
    vibrateToggle.OnToggle += {this, &GameSettingView::OnClickVibrate};
    root.Child("content/home").Require<CubeButton>().OnClick += {this, &GameSettingView::OnClickHome};

    const bool sound = Config().SoundEnable();
    const bool vibrate = Config().VibrateEnable();
    // The ban image is the inverse of the setting: it shows while sound is off.
    _soundBanImage->SetEnabled(!sound);
    // Set without notifying, so that opening the level plays no click and reports no change.
    soundToggle.SetIsOnWithoutNotify(sound);
    _vibrateBanImage->SetEnabled(!vibrate);
    vibrateToggle.SetIsOnWithoutNotify(vibrate);
    LogUtils::ApplicationLog(
        fmt::format("get sound enbale is {}, vibrate enable is {}", Strings::ToText(sound), Strings::ToText(vibrate)));
}

Task<> GameSettingView::OpenOrClose() {
    // Tests and raises the flag in one step; a call during a move is dropped, not queued.
    if (std::exchange(_inAnim, true)) co_return;
    const char* trigger = _open ? "Out" : "In";
    _animator->SetTrigger(trigger);
    // This is still the state that is being left.
    co_await Delay(_animator->CurrentState().length, DestroyToken());
    _inAnim = false;
    // Flipped after the move, so the trigger above is chosen by the state before it: the first
    // call plays "In" and the next plays "Out".
    _open = !_open;
    _animator->ResetTrigger(trigger);
}

void GameSettingView::OnClickMask() {
    AudioManager::Instance().PlayButtonClick();
    OpenOrClose();
}

void GameSettingView::OnClickSound(bool on) {
    // A value that is already stored needs no saving, event or report.
    if (on == Config().SoundEnable()) return;
    Config().SetSoundEnable(on);
    _soundBanImage->SetEnabled(!on);
    // Sound is also announced on the event bus, which the vibration switch does not do.
    GameEventHandler::Instance().PostEvent(EventID::OnSoundEnable, on);
    ReportSwitch("settings_sound", on);
}

void GameSettingView::OnClickVibrate(bool on) {
    if (on == Config().VibrateEnable()) return;
    Config().SetVibrateEnable(on);
    _vibrateBanImage->SetEnabled(!on);
    ReportSwitch("settings_vibration", on);
}

void GameSettingView::OnClickHome() {
    // Once the level is won, the tap is just logged and the player stays.
    if (Logic::GameController::Instance->IsWon()) return LogUtils::PropLog("已经进入胜利判断逻辑，无法回到首页");
    // Comes after the check for a win, so a refused tap does not raise the flag. Nothing lowers it
    // again, so further taps cannot start a second load or subscribe ActiveScene twice.
    if (std::exchange(_leaving, true)) return;

    // Done before the home scene is requested, while the level is still the one being played.
    Logic::GameController::Instance->StageLevel();
    SceneController::LoadScene(Scenes::GameHome);
    TransferMask::Instance().TransferIn();
    TransferMask::Instance().OnTransferInEnd += {this, &GameSettingView::ActiveScene};
    AnalysisMediation::HomeBackSign = 2;
    AnalysisManager::SendNormalEvent("home_back_click");
}

void GameSettingView::ActiveScene() {
    SceneController::ActiveScene(Scenes::GameHome);
    // The mask is a shared instance, so without this the handler would run again at the end of a
    // later transition.
    TransferMask::Instance().OnTransferInEnd -= {this, &GameSettingView::ActiveScene};
}

}  // namespace Quillmere::Scripts::UI
