/*
 * Wires the panel shown when an item costs too many stars, and reports its show and clicks. Init
 * stores the scene and item ids, and Parameters puts them with the level data into each event, so
 * the show and the click that follows can be matched. Play hands over to the HomeController, while
 * close pops the panel.
 */
#include "Scripts/UI/Panels/NoMoreStarView.h"

#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameHome/HomeController.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"

namespace Quillmere::Scripts::UI {

void NoMoreStarView::Awake() {
    Owner().Child("close").Require<CloseButton>().OnClose += {this, &NoMoreStarView::OnClickClose};
    auto& playButton = Owner().Child("back_container/content_container/button").Require<DuangButton>();
    playButton.OnClick += {this, &NoMoreStarView::OnClickPlay};
    playButton.Once = true;
    TweenBasePanel::Awake();
}

// Must run before a click is reported; until then both ids are 0 in the events.
void NoMoreStarView::Init(int sceneID, int itemID) {
    _sceneID = sceneID;
    _itemID = itemID;
    AnalysisManager::SendNormalEvent("not_enough_star_show", Parameters());
}

// The panel stays, and goes with its scene.
void NoMoreStarView::OnClickPlay() {
    if (!BeginClose()) return;
    // The controller is looked up by its object's name, so renaming that object in the scene
    // breaks this button.
    Ref(GameObject::Find("HomeController"))->Require<Logic::GameHome::HomeController>().OnClickPlay();
    SendClick("play");
}

void NoMoreStarView::OnClickClose() {
    if (!BeginClose()) return;
    PopSelf();
    SendClick("close");
}

Zelkor::Analysis::EventParameters NoMoreStarView::Parameters() const {
    return {{"levelid", Logic::GameController::LevelIndex()},
            {"rank_lid", AnalysisMediation::RankLid()},
            {"scene_id", _sceneID},
            {"object_id", _itemID}};
}

void NoMoreStarView::SendClick(const char* result) const {
    auto parameters = Parameters();
    // The click event is the show event's four parameters plus the result.
    parameters.emplace_back("result", result);
    AnalysisManager::SendNormalEvent("not_enough_star_click", std::move(parameters));
}

}  // namespace Quillmere::Scripts::UI
