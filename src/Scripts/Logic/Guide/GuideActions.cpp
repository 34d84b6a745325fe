/*
 * Decides when each first-time guide shows, puts its objects on a canvas and takes them away when
 * the player has done what it asks. Every guide follows the same path: ShouldGuide checks the
 * stored state and the situation, and StartGuide either reports back at once or keeps the callback
 * and connects to an input. The handler of that input reports true, releases the objects and drops
 * its connections. Stored states are shared through GuideSettings, and finishing the scene guide
 * also marks the home button guide as done.
 */
#include "Scripts/Logic/Guide/GuideActions.h"

#include "Engine/Scene/Input.h"
#include "Engine/UI/Button.h"
#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Logic/Guide/GuideMask.h"
#include "Scripts/UI/Home/ItemStarPopup.h"
#include "Scripts/UI/Popup/Popover.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Logic::Guide {
namespace {

using namespace Data::Collections;

// Creates the named UI object as a child of the canvas. The caller keeps the reference and has to
// release it through LoadManager.
GameObject& Show(std::string_view name, Canvas& canvas) {
    return LoadManager::Instantiate(LoadAddress::UI, name, &canvas.Owner());
}

GameObject& ShowPopover(std::string_view name, std::string_view textKey, Canvas& canvas) {
    GameObject& popover = Show(name, canvas);
    // A key without a translation gives an empty popover, not an error.
    popover.Require<UI::Popover>().UpdateText(LocaleUtil::GetLocalText(textKey).value_or(""));
    return popover;
}

// Looks only at the first item of the first diorama, the one that the scene guide points at.
// Without dioramas or without a first item the answer is false.
bool HasBuilt() {
    const auto dioramas = SceneModelSettings::GetSceneModelsData();
    if (dioramas.empty()) return false;
    const Data::Models::Scene::SceneItemData* first = dioramas.front()->FirstItem();
    return first && SceneModelSettings::IsItemUnlock(dioramas.front()->id, first->id);
}

template <class T>
T& FindInScene(std::string_view name) {
    return Ref(GameObject::Find(name))->Require<T>();
}

}  // namespace

// Each guide is tied to the moment its target appears: the victory panel, the home screen, and the
// unlocking of an item.
void RegisterFirstTimeGuides() {
    GuideManager& guides = GuideManager::Instance();
    guides.RegisterGuideAction(GuideTriggerID::OnVictoryShow, std::make_shared<FirstHomeBackGuideAction>());
    guides.RegisterGuideAction(GuideTriggerID::OnHomeShow, std::make_shared<FirstSceneGuideAction>());
    guides.RegisterGuideAction(GuideTriggerID::OnSceneItemUnlock, std::make_shared<FirstItemUnlockGuideAction>());
}

int StoredGuideAction::GuideState() const {
    return GuideSettings::GuideConfig().GetGuideTrigger(_id);
}

// Stores 1, the value that IsDone compares with, so ShouldGuide refuses from then on.
void StoredGuideAction::CompleteGuide() {
    GuideSettings::GuideConfig().SetGuideTrigger(_id, 1);
}

bool FirstHomeBackGuideAction::ShouldGuide(const GuideArgs&) {
    // The mask would block the rating panel, and that panel the home button.
    const bool rating = std::ranges::any_of(UIManager::Instance().AllPanelStack(),
                                            [](const auto& panel) { return panel->Type() == PanelType::ScoreGuide; });
    // At level 1 the guide stays away; from level 2 on it shows, unless it is done or the rating
    // panel is anywhere in the stack.
    return LevelSettings::CurrentNormalLevel() >= 2 && !IsDone() && !rating;
}

void FirstHomeBackGuideAction::StartGuide(Delegate<bool> completedGuide, const GuideArgs&) {
    _completeGuide = std::move(completedGuide);
    auto& homeButton = FindInScene<Button>("homeButton");
    // The button's hole takes the shape of this separate image, not that of the button's own.
    const auto focusSprite = FindInScene<Image>("homeB03").sprite;

    _guideMask = Show("GuideMask", *UIManager::Instance().PanelCanvas);
    auto& mask = _guideMask->Require<GuideMask>();
    // About 0.96, so the panel behind stays faintly visible.
    mask.SetMaskDepth(245 / 255.f);
    _homeClick = homeButton.OnClick.Connect({this, &FirstHomeBackGuideAction::OnClickHome});
    mask.TargetTo(homeButton.Owner(), focusSprite);
    // The mask blocks everything else, so a button left disabled would give the player no way on.
    homeButton.interactable = true;
}

void FirstHomeBackGuideAction::OnClickHome() {
    // The member is emptied before the callback runs, so the guide holds no callback while it
    // reports and cannot report the same run twice.
    std::exchange(_completeGuide, {})(true);
    LoadManager::ReleaseGO(_guideMask);
    _homeClick = {};
}

bool FirstSceneGuideAction::ShouldGuide(const GuideArgs&) {
    return SceneController::CurrentScene == Scenes::GameHome && !IsDone();
}

// May end without showing anything. False reports that the guide did not take place, and true that
// it is over.
void FirstSceneGuideAction::StartGuide(Delegate<bool> completedGuide, const GuideArgs&) {
    // The bubble is looked up by the name of its instantiated copy. If it is not on screen there
    // is nothing to point at.
    GameObject* bubble = GameObject::Find("ItemStarPopup(Clone)");
    // The mask goes only with a purchase, so it would lock in a player who has come home without a star.
    if (!bubble || PropSettings::LevelStarAmount() < 1) return completedGuide(false);
    // Its hole is where the first item stands, and a later item's bubble would lie under the mask. So it is over for
    // a player who has built already, though the guide's state was lost.
    if (HasBuilt()) return completedGuide(true);

    _completedGuide = std::move(completedGuide);
    // Connected to the bubble's unlock action, not to a plain tap, so the mask stays until that
    // action fires.
    _unlock = bubble->Require<UI::ItemStarPopup>().UnlockAction.Connect({this, &FirstSceneGuideAction::OnClick});
    Canvas& canvas = *UIManager::Instance().PopupCanvas;
    _guideMask = Show("GuideMask", canvas);
    _popover = ShowPopover("Popover_1", "Guide_FirstBuild", canvas);
}

void FirstSceneGuideAction::OnClick() {
    std::exchange(_completedGuide, {})(true);
    _unlock = {};
    LoadManager::ReleaseGO(_guideMask);
    LoadManager::ReleaseGO(_popover);
}

// Writes both ids, so that FirstHomeBackGuideAction::ShouldGuide also refuses afterwards.
void FirstSceneGuideAction::CompleteGuide() {
    StoredGuideAction::CompleteGuide();
    GuideSettings::GuideConfig().SetGuideTrigger(GuideActionID::FirstHomeBackGuideID, 1);
}

// A second item may be unlocked while the popover still shows. The held callback marks that case,
// and starting again would overwrite it along with the references to the objects on screen.
bool FirstItemUnlockGuideAction::ShouldGuide(const GuideArgs&) {
    return !IsDone() && !_completedGuide;
}

void FirstItemUnlockGuideAction::StartGuide(Delegate<bool> completedGuide, const GuideArgs&) {
    // A player who is back in a level already has found out by themselves.
    if (SceneController::CurrentScene != Scenes::GameHome) return completedGuide(true);

    Canvas& canvas = *UIManager::Instance().BottomCanvas;
    _popover = ShowPopover("Popover_2", "Guide_FirstUnlockItem", canvas);
    _guideHand = Show("GuideHand", canvas);
    RectTransform::Of(*_guideHand).SetAnchoredPosition({220, -660});

    // From here on the guide counts as showing. Two things can end it, a touch or a change of
    // scene, and both lead to Finish.
    _completedGuide = std::move(completedGuide);
    _update = LifeCircleManager::Instance().OnUpdate.Connect({this, &FirstItemUnlockGuideAction::OnAnyClick});
    _sceneChange = SceneController::OnActiveSceneChanged().Connect({this, &FirstItemUnlockGuideAction::Finish});
}

// Runs on every update while the guide shows, and acts only on one in which the pointer goes down.
void FirstItemUnlockGuideAction::OnAnyClick() {
    if (Input::PointerDown()) Finish();
}

// Both connections are dropped whichever of them led here. One left behind would call Finish again
// with an empty callback.
void FirstItemUnlockGuideAction::Finish() {
    std::exchange(_completedGuide, {})(true);
    LoadManager::ReleaseGO(_popover);
    LoadManager::ReleaseGO(_guideHand);
    _update = {};
    _sceneChange = {};
}

}  // namespace Quillmere::Scripts::Logic::Guide
