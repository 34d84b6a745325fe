// One item of a diorama, or its terrain: it looks as its state says, and shows its price while on offer. It never
// stores anything. Main thread only.
#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/UI/BoxCollider.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Logic/SceneModel/SubItem/SubItemModel.h"

namespace Quillmere::Scripts::UI {
class ItemStarPopup;
}

namespace Quillmere::Scripts::Logic::SceneModel {

using Data::Models::Scene::SceneItemData;

// Its object has a child "Box" with a collider and a pointer trigger. Its tasks are cancelled when it is destroyed.
class SceneItemModel final : public Component {
public:
    // Keeps the record, which is the progress store's own.
    void Init(const SceneItemData& data);

    const SceneItemData& ItemData() const { return *_itemData; }
    int ID() const { return _itemData->id; }
    SceneItemType Type() const { return _itemData->type; }
    SceneItemState State() const { return _itemData->State; }

    // Start and pause a built item; any other ignores them.
    void Active();
    void Inactive();
    // Takes the look of its state, paused and without a show.
    void RefreshSubItems();
    void OnSoundEnable(bool value);

    // Drops in, still grey. The task ends on touching down, while the item is yet to settle.
    Task<> Enter(Action onComplete = {});
    // Shrinks away, drops in again in colour, and comes to life.
    Task<> Unlock();
    // Puts up the price bubble. From then on a tap on the item presses it.
    Task<> LoadStarPopup();

    void Read(Field fields) override;

    // From the item to the tip of its bubble.
    Vec2 popupOffset{0};
    // The height that it drops from, and the seconds of each step.
    float upOffset = 0.2f;
    float hideDuration = 0.2f;
    float showDuration = 0.15f;
    float downDuration = 0.35f;
    float zoomInDuration = 0.35f;
    float zoomOutDuration = 0.35f;

    std::vector<Ref<SubItem::SubItemModel>> subItemModels;

private:
    void LateUpdate() override { RelocatePopup(); }

    void ShowLocked();
    Task<> DropIn();
    void RelocatePopup();
    void OnPopupClick();

    const SceneItemData* _itemData = nullptr;
    Ref<BoxCollider> _boxCollider;
    Ref<PointerTrigger> _clickTrigger;
    Ref<UI::ItemStarPopup> _itemStarPopup;
    Ref<RectTransform> _worldCanvas;
    Tween _breathTween;
    float _breathValue = 0;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
