/*
 * Carries out the player's choice on two panels: whether to play or skip a special level, and
 * whether to leave one or stay. Awake binds the buttons and reports that the panel was shown. Each
 * handler first asks BeginClose and does nothing more when that refuses, so a tap during the
 * closing can't move the game on twice. The handlers then hand over to GameController, except for
 * Close, which only takes its own panel away.
 */
#include "Scripts/UI/Panels/SpecialLevelViews.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"

namespace Quillmere::Scripts::UI {

using Logic::GameController;

void SpecialEntryView::Awake() {
    TweenBasePanel::Awake();
    auto& playButton = Owner().Child("content/playButton").Require<DuangButton>();
    playButton.OnClick += {this, &SpecialEntryView::ClickPlay};
    playButton.Duang();
    Owner().Child("content/skipButton").Require<Button>().OnClick += {this, &SpecialEntryView::ClickSkip};
    AnalysisManager::SendNormalEvent("special_pop_show");
}

Task<> SpecialEntryView::ClickPlay() {
    if (!BeginClose()) co_return;
    AudioManager::Instance().PlayTriggerClick();
    // The wait carries the panel's DestroyToken, which ties the start of the special level to the
    // panel's life.
    co_await Delay(0.2, DestroyToken());
    GameController::Instance->ToSpecial();
    AnalysisManager::SendNormalEvent("special_pop_click", {{"result", "play"}});
}

void SpecialEntryView::ClickSkip() {
    if (!BeginClose()) return;
    AudioManager::Instance().PlayButtonClick();
    GameController::Instance->ToNext();
    AnalysisManager::SendNormalEvent("special_pop_click", {{"result", "skip"}});
}

void SpecialQuitView::Awake() {
    TweenBasePanel::Awake();
    Owner().Child("close").Require<CloseButton>().OnClose += {this, &SpecialQuitView::Close};
    auto& okButton = Owner().Child("back_container/content_container/button").Require<DuangButton>();
    okButton.OnClick += {this, &SpecialQuitView::Confirm};
    okButton.Once = true;
    AnalysisManager::SendNormalEvent("special_quit_show");
}

void SpecialQuitView::Confirm() {
    // There is no PopSelf here, unlike in Close: once BeginClose agrees, the controller decides
    // what follows.
    if (BeginClose()) GameController::Instance->ClickSpecialQuit();
}

void SpecialQuitView::Close() {
    if (!BeginClose()) return;
    PopSelf();
    AnalysisManager::SendNormalEvent("special_quit_click", {{"result", "close"}, {"is_ad", "false"}});
}

}  // namespace Quillmere::Scripts::UI
