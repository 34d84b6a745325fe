/*
 * Gives one item the look of its stored state and plays its drop-in and unlock shows. Init must
 * come first, as it keeps the record and gathers the parts, collider and click trigger that the
 * other methods use. LoadStarPopup adds the price bubble on a canvas of its own, which LateUpdate
 * keeps beside the item. The state is read from the record at each call, so a change in the store
 * shows only when a method here runs again.
 */
#include "Scripts/Logic/SceneModel/SceneItemModel.h"

#include <stdexcept>

#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Logic/SceneModel/BaseSceneModel.h"
#include "Scripts/UI/Home/ItemStarPopup.h"

namespace Quillmere::Scripts::Logic::SceneModel {

void SceneItemModel::Read(Field fields) {
    fields("popupOffset", popupOffset);
    fields("upOffset", upOffset);
    fields("hideDuration", hideDuration);
    fields("showDuration", showDuration);
    fields("downDuration", downDuration);
    fields("zoomInDuration", zoomInDuration);
    fields("zoomOutDuration", zoomOutDuration);
}

void SceneItemModel::Init(const SceneItemData& data) {
    _itemData = &data;
    const auto parts = Owner().GetComponentsInChildren<SubItem::SubItemModel>();
    subItemModels.assign(parts.begin(), parts.end());
    RefreshSubItems();

    const GameObject& box = Owner().Child("Box");
    _boxCollider = box.Require<BoxCollider>();
    _clickTrigger = box.Require<PointerTrigger>();
}

void SceneItemModel::RefreshSubItems() {
    switch (State()) {
        case SceneItemState::Hide:
            for (const auto& part : subItemModels) part->Owner().SetActive(false);
            return;
        case SceneItemState::Lock:
            return ShowLocked();
        case SceneItemState::Unlock:
            // The state check in Inactive passes here, so the parts are paused until Active is
            // called.
            return Inactive();
    }
    throw std::out_of_range(fmt::format("The item {} is in no known state.", _itemData->name));
}

void SceneItemModel::ShowLocked() {
    for (const auto& part : subItemModels) {
        part->Owner().SetActive(true);
        part->InActive();
        part->SetHide(true);
    }
}

void SceneItemModel::Active() {
    if (State() != SceneItemState::Unlock) return;
    for (const auto& part : subItemModels) part->Active();
}

void SceneItemModel::Inactive() {
    if (State() != SceneItemState::Unlock) return;
    for (const auto& part : subItemModels) part->InActive();
}

void SceneItemModel::OnSoundEnable(bool value) {
    for (const auto& part : subItemModels) value ? part->PlaySound() : part->PauseSound();
}

Task<> SceneItemModel::Enter(Action onComplete) {
    // From zero, so that the first step of the drop makes the item grow out of nothing.
    GetTransform().localScale = Vec3(0);
    // The parts were switched off while the item was hidden.
    ShowLocked();
    co_await DropIn();
    onComplete();
}

Task<> SceneItemModel::Unlock() {
    // Once the item is bought, taps must no longer be passed on to its price button.
    _boxCollider->SetEnabled(false);
    Tweens::Scale(Owner(), 0.f, hideDuration);
    // The shrinking is not awaited itself; this wait of equal length keeps the parts grey until
    // they are out of sight.
    co_await Delay(hideDuration, DestroyToken());

    for (const auto& part : subItemModels) part->SetHide(false);
    co_await DropIn();
    for (const auto& part : subItemModels) part->Unlock();
    // Takes the bubble along, unless that has left by itself.
    if (_worldCanvas) LoadManager::ReleaseGO(_worldCanvas->Owner());
}

Task<> SceneItemModel::DropIn() {
    GameObject& item = Owner();
    // Read before the item is raised, since the fall has to end where it stood.
    const float height = item.transform.localPosition.y;
    item.transform.localPosition.y += upOffset;
    Sequence()
        .Append(Tweens::Scale(item, 1.1f, showDuration))
        .Append(Tweens::LocalMoveY(item, height, downDuration))
        .Join(Tweens::Scale(item, 0.9f, zoomInDuration))
        .Append(Tweens::Scale(item, 1.f, zoomOutDuration));
    // Leaves out the last step. With the defaults the wait is 0.15 + 0.35 = 0.5 seconds, while the
    // whole sequence takes 0.85.
    return Delay(showDuration + downDuration, DestroyToken());
}

Task<> SceneItemModel::LoadStarPopup() {
    _worldCanvas =
        co_await LoadManager::InstantiateComponentAsync<RectTransform>(LoadAddress::SceneModel, "WorldCanvas");
    if (IsDestroyed()) {
        // Having no parent, the canvas has arrived in the next scene.
        LoadManager::ReleaseGO(_worldCanvas->Owner());
        co_return;
    }
    RelocatePopup();
    _itemStarPopup = co_await LoadManager::InstantiateComponentAsync<UI::ItemStarPopup>(
        LoadAddress::UI, "ItemStarPopup", &_worldCanvas->Owner());
    _itemStarPopup->Init(_itemData->SceneModelID, ID(), _itemData->stars);

    // Follows the popup's Init, so a tap that now gets through finds a button that is ready.
    _boxCollider->SetEnabled(true);
    _clickTrigger->OnClick += {this, &SceneItemModel::OnPopupClick};
    // A second tween on the same value would compete with the first.
    if (!_breathTween.IsActive()) _breathTween = Breathe(*this, _breathValue);
}

void SceneItemModel::RelocatePopup() {
    if (!_worldCanvas) return;
    // An item at (1, 2) with an offset of (0, 0.5) and a bobbing of 0.25 puts the bubble at (1,
    // 2.75).
    _worldCanvas->SetAnchoredPosition(Vec2(GetTransform().Position()) + popupOffset + Vec2(0, _breathValue));
}

void SceneItemModel::OnPopupClick() {
    // The popup may still be loading, or be gone already.
    if (!_itemStarPopup) return;
    GameObject& button = _itemStarPopup->Button->Owner();
    EventSystem::SendPointerEnter(button);
    EventSystem::SendSubmit(button);
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
