/*
 * Brings the home screen up behind the transition mask and later leads from it into the level.
 * Launch fills the view, waits for the diorama and lets the mask go; the end of that transition
 * calls BeforeInitialized, which opens the view and pays out a pending star. A play click loads
 * the game scene while the mask closes, and ActiveScene switches over once it has closed. The lock
 * count in SceneModelSettings holds both buttons off while the star is on its way.
 */
#include "Scripts/Logic/GameHome/HomeController.h"

#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Architecture/Guide/GuideManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/UI/Home/HomeView.h"
#include "Scripts/UI/TransferMask.h"

namespace Quillmere::Scripts::Logic::GameHome {
namespace {

using namespace Data::Collections;
using UI::TransferMask;

const char* CameFrom() {
    switch (AnalysisMediation::HomeBackSign) {
        case 1:
            return "initialization";
        case 2:
            return "game";
        case 3:
            return "game_Win";
        default:
            return "error";
    }
}

}  // namespace

void HomeController::Read(Field fields) {
    fields.Require("homeView", homeView);
    fields.Require("sceneLoader", sceneLoader);
    fields.Require("scale", scale);
}

void HomeController::Awake() {
    Languages::Library::GlobalState::Instance().OnLocalLanguageChangedEvent +=
        {this, [this](auto) { UpdateLevelIndex(); }};
}

Task<> HomeController::Launch() {
    // With 12 stars and one still to be shown, the counter starts at 11 and CollectStar brings the
    // last one.
    _lastStarAmount = PropSettings::LevelStarAmount() - (PropSettings::ShouldUpdateStar ? 1 : 0);
    homeView->UpdateStarAmount(_lastStarAmount);
    UpdateLevelIndex();
    homeView->Init({this, &HomeController::OnClickPlay}, {this, &HomeController::OnClickSetting});

    // SendHomePage may fall back on the loader's ActiveIndex, so the scene has to be launched
    // first.
    co_await sceneLoader->LaunchScene();
    SendHomePage();
    GuideManager::Instance().TriggerGuide(GuideTriggerID::OnHomeShow);
    TransferMask::Instance().TransferOut();
    TransferMask::Instance().OnTransferOutEnd += {this, &HomeController::BeforeInitialized};
}

void HomeController::BeforeInitialized() {
    // The mask is shared and outlasts this transition, so the handler takes itself off or it would
    // run again at the next one.
    TransferMask::Instance().OnTransferOutEnd -= {this, &HomeController::BeforeInitialized};
    homeView->OnEnter();
    // Not awaited: the banner does not wait for the star's flight.
    if (PropSettings::ShouldUpdateStar) CollectStar();
    AdManager::ShowBanner("");
}

void HomeController::UpdateLevelIndex() {
    homeView->UpdateLevelIndex(LevelSettings::MaxNormalLevel() + 1);
}

Task<> HomeController::CollectStar() {
    // Taken before the first wait, so clicks are refused during the delay as well. OnStarCollected
    // gives it back; an exit added in between must do so too.
    ++SceneModelSettings::SceneLockCount;
    PropSettings::ShouldUpdateStar = false;
    co_await Delay(0.5, DestroyToken());

    const auto rect = co_await LoadManager::InstantiateComponentAsync<RectTransform>(
        LoadAddress::UI, "BigStar", &UIManager::Instance().PopupCanvas->Owner());
    const Ref star = rect->Owner();
    const Ref trail = star->Child("Star_Tuowei3");
    trail->SetActive(false);
    star->transform.localPosition = {0, -350, 0};
    // The star overshoots, dips and settles in 0.36 seconds. A scale of 1.2 gives 1.32, then 1.08,
    // then plain 1.
    co_await Tweens::Scale(*star, scale * 1.1f, 0.1f);
    co_await Tweens::Scale(*star, scale * 0.9f, 0.13f);
    co_await Tweens::Scale(*star, 1.f, 0.13f);

    trail->SetActive(true);
    UIManager::Instance().GetProp(PropType::Star, _lastStarAmount, 1, *star, homeView->StarEndPos(), 0.7f,
                                  {this, [this, star] { OnStarCollected(*star); }});
}

void HomeController::OnStarCollected(GameObject& star) {
    --SceneModelSettings::SceneLockCount;
    PlayEffectOnce("GetFX", star.Parent(), star.transform.Position());
}

void HomeController::OnClickPlay() {
    if (SceneModelSettings::SceneLock()) return;
    AnalysisManager::SendNormalEvent("home_play_click");
    // The exchange lets the first click through and stops the rest, though each unlocked click has
    // been reported by then. Nothing resets the flag, so the settings button stays off too.
    if (std::exchange(_clickedPlay, true)) return;

    GameEventHandler::Instance().PostEvent(EventID::HomePlayClick);
    AudioManager::Instance().PlayTriggerClick();
    SceneController::LoadScene(Scenes::GameMain);
    TransferMask::Instance().TransferIn();
    TransferMask::Instance().OnTransferInEnd += {this, &HomeController::ActiveScene};
}

void HomeController::ActiveScene() {
    SceneController::ActiveScene(Scenes::GameMain);
    TransferMask::Instance().OnTransferInEnd -= {this, &HomeController::ActiveScene};
}

void HomeController::OnClickSetting() {
    if (SceneModelSettings::SceneLock() || _clickedPlay) return;
    UIManager::Instance().PushPanel(PanelType::Setting, true);
}

void HomeController::SendHomePage() const {
    const int unfinishedID = SceneModelSettings::GetFirstUnCompleteSceneID();
    // An ID of -1 means that no scene is left unfinished; the one on display is reported instead.
    const int sceneID = unfinishedID == -1 ? sceneLoader->ActiveIndex() : unfinishedID;
    AnalysisManager::SendNormalEvent(
        "home_page",
        {{"from", CameFrom()}, {"scene_id", sceneID}, {"object_id", SceneModelSettings::GetNextLockedItemID(sceneID)}});
}

}  // namespace Quillmere::Scripts::Logic::GameHome
