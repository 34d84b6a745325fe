/*
 * Offers the ways out of a stuck board: add a bolt, restart or close. Awake wires the buttons and
 * fits the text, the add button and its ad icon to the bolt limit and the bolts held, then reports
 * the show. AddBolt and Restart share one sequence: pass BeginClose, play the click, report, wait
 * 0.2 seconds, pop the panel, and only then call GameController.
 */
#include "Scripts/UI/Panels/NoMoreMoveView.h"

#include "Engine/Core/Wait.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::UI {
namespace {

using Logic::GameController;
namespace PropSettings = Data::Collections::PropSettings;

// The analytics events carry their yes or no values as these strings.
const char* Flag(bool value) {
    return value ? "true" : "false";
}

// The level's limit decides whether a bolt may be added at all, whatever the player holds.
bool BoltAllowed() {
    return PropSettings::AddBoltLimit > 0;
}

// With no bolt in stock the add button shows the ad icon. With a limit of 1 and a stock of 0, the
// button is offered with the icon; with a stock of 2, without it.
bool BoltNeedsAd() {
    return PropSettings::AddBoltAmount() <= 0;
}

void Bind(GameObject& object, Action onClick) {
    auto& button = object.Require<DuangButton>();
    button.OnClick += std::move(onClick);
    button.Once = true;
    button.Duang();
}

void SendNoMoreMoveShow() {
    const LevelMode mode = GameController::LevelMode();
    AnalysisManager::SendNormalEvent("no_more_move_pop_show",
                                     {
                                         {"activity_id", AnalysisMediation::ToActivityID(mode)},
                                         {"activity_name", AnalysisMediation::ToActivityName(mode)},
                                         {"levelid", GameController::LevelIndex()},
                                         {"rank_lid", AnalysisMediation::RankLid()},
                                         {"is_add_screw", Flag(BoltAllowed())},
                                         {"is_ad", Flag(BoltNeedsAd())},
                                     });
}

void SendClick(const char* result, bool isAd) {
    AnalysisManager::SendNormalEvent("no_more_move_pop_click", {{"result", result}, {"is_ad", Flag(isAd)}});
}

}  // namespace

void NoMoreMoveView::Awake() {
    GameObject& content = Owner().Child("back_container/content_container");
    GameObject& addButton = content.Child("button_container/add_button");
    Bind(addButton, {this, &NoMoreMoveView::AddBolt});
    Bind(content.Child("button_container/restart_button"), {this, &NoMoreMoveView::Restart});
    Owner().Child("close").Require<CloseButton>().OnClose += {this, &NoMoreMoveView::Close};

    content.Child("description_container/description").Require<Label>().text =
        LocaleUtil::GetLocalText(BoltAllowed() ? "NoMoreMove_Text1" : "NoMoreMove_Text2").value_or("");
    // The button is bound above even when it is hidden here. The ad icon below depends on the
    // stock alone, and so does is_ad in the show event.
    addButton.SetActive(BoltAllowed());
    addButton.Child("nextB01/nextB01T/adIcon").SetActive(BoltNeedsAd());

    TweenBasePanel::Awake();
    SendNoMoreMoveShow();
}

Task<> NoMoreMoveView::AddBolt() {
    if (!BeginClose()) co_return;
    AudioManager::Instance().PlayButtonClick();
    // Reported before the wait and before ClickAddBolt, so is_ad describes the stock at the moment
    // of the click.
    SendClick("add_screw", BoltNeedsAd());
    co_await Delay(0.2, DestroyToken());
    PopSelf();
    // The click sound was already played above, which the argument tells the controller.
    GameController::Instance->ClickAddBolt(/*playedSound=*/true);
}

Task<> NoMoreMoveView::Restart() {
    if (!BeginClose()) co_return;
    AudioManager::Instance().PlayButtonClick();
    // Here is_ad says whether an interstitial can play now, not whether a bolt would need an ad.
    SendClick("restart", AdManager::CanPlayInter());
    co_await Delay(0.2, DestroyToken());
    PopSelf();
    GameController::Instance->ClickRestart();
}

// Unlike the two buttons, this leaves at once, without the click sound or the delay, and leaves
// the game as it is.
void NoMoreMoveView::Close() {
    if (!BeginClose()) return;
    SendClick("close", false);
    PopSelf();
}

}  // namespace Quillmere::Scripts::UI
