/*
 * Keeps the home overlay's labels and arrows in step with game events and plays its way in and out
 * through one animator. Awake finds the children and subscribes, so the other methods depend on it
 * having run. A diorama event stores the scene's id and then rebuilds the name from it, and a
 * language change rebuilds the name from the same id. The start of a completion hides the overlay,
 * and an unlock brings it back.
 */
#include "Scripts/UI/Home/HomeView.h"

#include "Engine/Core/Wait.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/UI/Buttons/CubeButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::UI {

using Languages::Library::GlobalState;
using Languages::Library::LocalLanguage;

void HomeView::Awake() {
    GameObject& content = Owner().Child("HomeViewAni");
    _animator = content.Require<Animator>();
    _star = content.Child("levelStar/star");
    _settingButton = content.Child("setting").Require<CubeButton>();
    _playButton = content.Child("play").Require<DuangButton>();
    _leftArrow = content.Child("sceneSwitcher/left").Require<Image>();
    _rightArrow = content.Child("sceneSwitcher/right").Require<Image>();
    _starAmount = content.Child("levelStar/content/contenttext").Require<Label>();
    _levelIndex = content.Child("play/nextB01/nextB01T/text2").Require<Label>();
    _sceneModelName = content.Child("sceneSwitcher/name").Require<Label>();

    auto& bus = GameEventHandler::Instance();
    bus.Register(EventID::OnLevelStarUpdate, this, &HomeView::UpdateStarAmount);
    // Loading and switching share a handler, so the first diorama fills in the name and arrows
    // just as a later one does.
    bus.Register(EventID::OnSceneModelLoaded, this, &HomeView::OnSceneModelChanged);
    bus.Register(EventID::OnSceneModelChanged, this, &HomeView::OnSceneModelChanged);
    bus.Register(EventID::OnSceneModelCompleteStart, this, &HomeView::OnSceneModelStartComplete);
    bus.Register(EventID::OnSceneModelUnlock, this, &HomeView::OnSceneModelUnlock);
    GlobalState::Instance().OnLocalLanguageChangedEvent += {this, [this](LocalLanguage) { UpdateSceneName(); }};
}

void HomeView::Init(Action onClickPlay, Action onClickSetting) {
    // These add to the handlers already there, so a second Init would make one tap run both sets
    // of actions.
    _playButton->OnClick += std::move(onClickPlay);
    _settingButton->OnClick += std::move(onClickSetting);
}

void HomeView::OnEnter() {
    _playButton->Duang();
}

Task<> HomeView::ShowTween() {
    // The flag falls before the wait, so a second call during the animation does nothing.
    if (std::exchange(_hide, false)) co_await Animate("In");
}

Task<> HomeView::HideTween() {
    // Raised before the animation starts, so a ShowTween that comes while "Out" is still playing
    // is not ignored.
    _hide = true;
    return Animate("Out");
}

// The trigger is taken by value because the coroutine still needs it after the wait, when a
// caller's string could be gone.
Task<> HomeView::Animate(std::string trigger) {
    _animator->SetTrigger(trigger);
    // The length of the state that is being left, so all the states are authored equally long.
    co_await Delay(_animator->CurrentState().length, DestroyToken());
    _animator->ResetTrigger(trigger);
}

void HomeView::UpdateLevelIndex(int index) {
    // Index 12 with the text "Level" gives "Level 12"; a missing text leaves just the space and
    // the number.
    _levelIndex->text = fmt::format("{} {}", LocaleUtil::GetLocalText("General_Text_Level").value_or(""), index);
}

void HomeView::UpdateStarAmount(int amount) {
    _starAmount->text = std::to_string(amount);
}

void HomeView::UpdateSceneName() {
    _sceneModelName->text = LocaleUtil::GetLocalText(fmt::format("SceneModel_Name_{}", _currentSceneID)).value_or("");
}

void HomeView::OnSceneModelChanged(const Logic::SceneModel::SceneModelContext& context) {
    // Must come first, since UpdateSceneName builds its key from this id: 3 looks up
    // "SceneModel_Name_3".
    _currentSceneID = context.ID;
    UpdateSceneName();
    _leftArrow->SetEnabled(!context.NoLastModel);
    _rightArrow->SetEnabled(!context.NoNextModel);
}

}  // namespace Quillmere::Scripts::UI
