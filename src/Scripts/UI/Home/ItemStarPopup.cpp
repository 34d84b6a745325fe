/*
 * Sells a diorama item for stars. OnClick checks the lock and the balance, then either opens the
 * NoMoreStar panel or lets CollectStar send a star from the counter to the popup. On arrival, Land
 * calls Unlock, which announces the item and pays for it. If the play button is tapped during the
 * flight, OnHomePlayClick raises a flag, and the next step of the flight calls Unlock early.
 */
#include "Scripts/UI/Home/ItemStarPopup.h"

#include "Engine/Scene/Template.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Effect/AutomaticOwners.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/SceneModel/Contexts.h"
#include "Scripts/Logic/SceneModel/Purchase.h"
#include "Scripts/UI/Panels/NoMoreStarView.h"
#include "Scripts/Util/BezierUtil.h"
#include "Scripts/Util/TransformUtil.h"

namespace Quillmere::Scripts::UI {
namespace {

namespace PropSettings = Data::Collections::PropSettings;
namespace SceneModelSettings = Data::Collections::SceneModelSettings;

}  // namespace

void ItemStarPopup::Awake() {
    _starAmount = Owner().Child("amount").Require<Label>();
    Button = Owner().Child("back").Require<Engine::Button>();
    Button->OnClick += {this, &ItemStarPopup::OnClick};
    GameEventHandler::Instance().Register(EventID::HomePlayClick, this, &ItemStarPopup::OnHomePlayClick);
}

// The count is both the price on the label and the amount that Unlock later charges.
void ItemStarPopup::Init(int sceneID, int itemID, int starCount) {
    _sceneID = sceneID;
    _itemID = itemID;
    _starCount = starCount;
    _starAmount->text = std::to_string(starCount);
}

void ItemStarPopup::OnClick() {
    // Sent before the lock is checked, so taps that are then ignored are reported too; the result
    // event follows just for taps that get past the lock.
    AnalysisManager::SendNormalEvent("object_click", ClickParameters());
    LogUtils::SceneModelLog("click item star popup");
    if (SceneModelSettings::SceneLock() || SceneModelSettings::PinchLock) return;

    AudioManager::Instance().PlayButtonClick();
    // An exact balance is enough: a price of 3 passes with 3 stars and fails with 2.
    if (PropSettings::LevelStarAmount() < _starCount) {
        SendClickResult(false);
        // The lambda copies the two ids instead of holding this popup, so it does not depend on
        // the popup's lifetime.
        UIManager::Instance().PushPanel(PanelType::NoMoreStar, true,
                                        [sceneID = _sceneID, itemID = _itemID](BasePanel& panel) {
                                            // The cast to a reference throws std::bad_cast if the
                                            // panel is of another type.
                                            dynamic_cast<NoMoreStarView&>(panel).Init(sceneID, itemID);
                                        });
        return;
    }
    UnlockAction();
    CollectStar();
}

Task<> ItemStarPopup::CollectStar() {
    // Taken before the first co_await, so the scene is already locked against another tap while
    // the star is being loaded.
    ++SceneModelSettings::SceneLockCount;
    UIManager& ui = UIManager::Instance();
    const Ref<GameObject> counter = GameObject::Find("levelStar");
    const Ref<GameObject> star =
        co_await Catalog::InstantiateAsync(LoadManager::Address(LoadAddress::UI, "BigStar"), &ui.PanelCanvas->Owner());

    const Vec3 end = TransformUtil::WorldPos2UIWorldPos(Owner().Child("starPos").transform.Position(), *ui.PopupCanvas);
    // Read before Unlock pays, because Land works out the new balance from it: 10 stars and a
    // price of 3 show 7.
    const int starsBefore = PropSettings::LevelStarAmount();
    // Has to precede the path below, which begins at the star's current position.
    star->transform.localPosition = counter->transform.localPosition;

    // The scene is being left, and a flight that ended with it would lose the purchase.
    const auto finishIfLeaving = [this, star](float) {
        if (_homePlayClick) Unlock(*star);
    };
    const auto path = BezierUtil::GetRandomPoint(star->transform.Position(), end);
    // Shrinking and flying share one duration, so both end together.
    Tweens::Scale(*star, 0.7f, duration);
    BezierUtil::DoCubicBezier(*star, path, duration, {this, finishIfLeaving})
        .OnComplete({this, [this, star, starsBefore] { Land(*star, starsBefore); }});
}

// The normal end of a flight. The early end calls Unlock alone and so skips the sound, the
// counter's update, the release of the popup and the effect.
void ItemStarPopup::Land(GameObject& star, int starsBefore) {
    AudioManager::Instance().PlayStarUse();
    Unlock(star);
    GameEventHandler::Instance().PostEvent(EventID::OnLevelStarUpdate, starsBefore - _starCount);
    LoadManager::ReleaseGO(Owner());
    PlayEffectOnce("GetFX", star.Parent(), star.transform.Position());
}

void ItemStarPopup::Unlock(GameObject& star) {
    GameEventHandler::Instance().PostEvent(EventID::OnItemModelUnlocked,
                                           Logic::SceneModel::ItemModelContext{.ItemID = _itemID, .SceneID = _sceneID});
    SendClickResult(true);
    Logic::SceneModel::PayForItem(_starCount);
    // On the early path the flight is still running; it must stop here, or its next step would
    // unlock and pay again.
    Tweens::Kill(star);
    LoadManager::ReleaseGO(star);
}

// Both click events are built from these fields, so a result can be matched to its click by the
// same ids.
Zelkor::Analysis::EventParameters ItemStarPopup::ClickParameters() const {
    const LevelMode mode = GameController::LevelMode();
    return {{"scene_id", _sceneID},
            {"object_id", _itemID},
            {"activity_id", AnalysisMediation::ToActivityID(mode)},
            {"activity_name", AnalysisMediation::ToActivityName(mode)},
            {"levelid", GameController::LevelIndex()},
            {"rank_lid", AnalysisMediation::RankLid()}};
}

void ItemStarPopup::SendClickResult(bool unlock) const {
    auto parameters = ClickParameters();
    parameters.emplace_back("result", unlock ? "unlocked" : "not_enough_star");
    AnalysisManager::SendNormalEvent("object_click_result", std::move(parameters));
}

}  // namespace Quillmere::Scripts::UI
