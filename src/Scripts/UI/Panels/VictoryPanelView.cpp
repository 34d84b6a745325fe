/*
 * Grants one star for a won level, shows it flying to the counter, and leads on to the next level,
 * a special level or the home scene. Awake stores the star and fills the counter, and BindButtons
 * connects the buttons after a pause. The way onward runs from OnClickNext through DoCollectStar
 * to ToNext, which is called when the star lands. The way home loads the scene behind TransferMask
 * and skips the flight. Both ways pass through BeginClose, so whichever is chosen first shuts out
 * the other.
 */
#include "Scripts/UI/Panels/VictoryPanelView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Architecture/Guide/GuideManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LanguageSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/UI/TransferMask.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::UI {

using Logic::GameController;
namespace PropSettings = Data::Collections::PropSettings;

void VictoryPanelView::Read(Field fields) {
    BasePanel::Read(fields);
    fields.Require("starRect", starRect);
    fields.Require("homeButton", homeButton);
    fields.Require("nextButton", nextButton);
    fields.Require("titleShadow", titleShadow);
    fields.Require("titleOutline", titleOutline);
    fields.Require("titleFront", titleFront);
    fields.Require("starEndPos", starEndPos);
    fields.Require("starAmount", starAmount);
}

void VictoryPanelView::Expose(Bindings& bindings) {
    // The name is the link to the caller, so it must stay the same on both sides.
    bindings.Handler("UpdateTitle", {this, &VictoryPanelView::UpdateTitle});
}

void VictoryPanelView::Awake() {
    // The button's animation rests until BindButtons makes the button work.
    nextButton->ActiveAnimator(false);
    // Read before the grant, because the flight starts from the old amount. With 41 stars, the
    // counter and this field hold 41 while the grant adds the 42nd.
    _lastStarAmount = PropSettings::LevelStarAmount();
    UpdateStarAmount(_lastStarAmount);
    PropSettings::GetLevelStar(1, "victory", "game", /*isAd=*/false, /*immediate=*/false);
    // Registered after the grant, so an update raised inside that call can't change the counter
    // ahead of the flight.
    GameEventHandler::Instance().Register(EventID::OnLevelStarUpdate, this, &VictoryPanelView::UpdateStarAmount);
    GameController::Instance->OnVictoryUpdate();
    AudioManager::Instance().PlayVictory();
    BasePanel::Awake();
    BindButtons();
}

void VictoryPanelView::OnDestroy() {
    // Undoes the registration from Awake; otherwise the shared handler would keep a callback into
    // a destroyed panel.
    GameEventHandler::Instance().Unregister(EventID::OnLevelStarUpdate, this, &VictoryPanelView::UpdateStarAmount);
}

Task<> VictoryPanelView::BindButtons() {
    co_await Delay(1.5, DestroyToken());
    // The guide gives the button back once it points at it.
    if (GuideManager::Instance().ShouldGuide(GuideTriggerID::OnVictoryShow)) homeButton->interactable = false;
    // Triggered only after the home button is switched off. The other way round, the line above
    // could undo the guide's switching it on.
    GuideManager::Instance().TriggerGuide(GuideTriggerID::OnVictoryShow);

    nextButton->ActiveAnimator(true);
    homeButton->OnClick += {this, &VictoryPanelView::OnClickHome};
    nextButton->OnClick += {this, &VictoryPanelView::OnClickNext};
    nextButton->Once = true;
}

void VictoryPanelView::UpdateTitle() {
    const std::string title = LocaleUtil::GetLocalText("VictoryPage_Title").value_or("");
    // The layers lie over one another, so they need the same text and the same font. The font is
    // set along with the text because it depends on the language.
    for (const Ref<Label>& label : {titleShadow, titleOutline, titleFront}) {
        label->text = title;
        label->style.font = Data::Collections::LanguageSettings::GetFontAsset();
    }
}

void VictoryPanelView::UpdateStarAmount(int amount) {
    starAmount->text = std::to_string(amount);
}

void VictoryPanelView::OnClickNext() {
    AudioManager::Instance().PlayTriggerClick();
    // The sound comes before this check, so a tap that is refused is still heard.
    if (BeginClose()) DoCollectStar({this, &VictoryPanelView::ToNext});
}

void VictoryPanelView::DoCollectStar(Action onLanded) {
    constexpr float FlightSeconds = 0.7f;
    // The star shrinks to 0.4 over the same 0.7 s as its flight, so both end together.
    Tweens::Scale(starRect->Owner(), 0.4f, FlightSeconds);
    UIManager::Instance().GetProp(PropType::Star, _lastStarAmount, 1, starRect->Owner(),
                                  starEndPos->GetTransform().Position(), FlightSeconds, std::move(onLanded));
}

Task<> VictoryPanelView::ToNext() {
    // The burst becomes a sibling of the star and not its child, so it doesn't take on the star's
    // shrunken scale.
    GameObject& burst = LoadManager::Instantiate(LoadAddress::Effect, "GetFX", starRect->Owner().Parent());
    burst.transform.SetPosition(starRect->GetTransform().Position());
    auto& owner = burst.Require<AutomaticParticleOwner>();
    // Subscribed before AutoRecycle starts, so the end of the effect can't be missed and the
    // object goes back to LoadManager.
    owner.OnRecycle += [](AutomaticParticleOwner& finished) { LoadManager::ReleaseGO(finished.Owner()); };
    owner.AutoRecycle();

    // Leaves the burst half a second on screen before the panel changes.
    co_await Delay(0.5, DestroyToken());
    // A special level is never followed by the offer of another: in special mode the first test
    // fails, CheckSpecialLevel isn't asked, and the game goes to the next level.
    if (GameController::LevelMode() != LevelMode::Special && Data::Collections::LevelSettings::CheckSpecialLevel()) {
        UIManager::Instance().PushPanel(PanelType::SpecialEntry);
        PopSelf();
    } else {
        GameController::Instance->ToNext();
    }
}

void VictoryPanelView::OnClickHome() {
    AudioManager::Instance().PlayTriggerClick();
    if (!BeginClose()) return;
    PropSettings::ShouldUpdateStar = true;
    GameController::RestoreMode();
    SceneController::LoadScene(Scenes::GameHome);
    TransferMask::Instance().TransferIn();
    // Loading starts at once, but the home scene is made active only when the mask reports the end
    // of its way in.
    TransferMask::Instance().OnTransferInEnd += {this, &VictoryPanelView::ActiveScene};
    AnalysisMediation::HomeBackSign = 3;
}

void VictoryPanelView::ActiveScene() {
    SceneController::ActiveScene(Scenes::GameHome);
    // The mask is shared by later transitions, so a subscription left behind would call this again
    // on the next one.
    TransferMask::Instance().OnTransferInEnd -= {this, &VictoryPanelView::ActiveScene};
}

}  // namespace Quillmere::Scripts::UI
