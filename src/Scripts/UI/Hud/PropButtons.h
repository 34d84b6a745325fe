// The HUD's buttons that show how much of something the player holds. Main thread only.
#pragma once

#include <memory>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Architecture/Handlers/EventID.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::UI {

// Follows its amount on the event bus.
class BasePropButton : public Component {
public:
    // Replaces the action of an earlier call.
    void Init(Action onClick, int amount);
    virtual void OnAmountUpdate(int amount);

    void Read(Field fields) override;

    // The event that carries the new amount.
    const EventID updateEvent;

    Ref<Button> button;
    Ref<Image> icon;
    // One of these two shows: the mark that more can be earned, or the badge with the amount.
    Ref<GameObject> addIcon;
    Ref<GameObject> amountIcon;
    Ref<Label> amountText;

protected:
    explicit BasePropButton(EventID update) : updateEvent(update) {}

    void Awake() override;
    void OnDestroy() override;
};

class UndoButton final : public BasePropButton {
public:
    UndoButton() : BasePropButton(EventID::OnPropUndoUpdate) {}
};

class HintButton final : public BasePropButton {
public:
    HintButton() : BasePropButton(EventID::OnPropHintUpdate) {}
};

// Looks spent once the level allows no more bolts, and can have the guide's hand point at it.
class AddBoltButton final : public BasePropButton {
public:
    AddBoltButton() : BasePropButton(EventID::OnPropBoltUpdate) {}

    void OnAmountUpdate(int amount) override;
    void OnGuideShow();
    void OnGuideClose();

    void Read(Field fields) override;

    std::shared_ptr<const Sprite> normalBack;
    std::shared_ptr<const Sprite> normalIcon;
    std::shared_ptr<const Sprite> emptyBack;
    std::shared_ptr<const Sprite> emptyIcon;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<RectTransform> _guideHandRect;
};

// Has only a text, in its child "Amount", and shows only what it is told.
class GoldBar final : public BasePropButton {
public:
    GoldBar() : BasePropButton(EventID::OnGoldUpdate) {}

    void OnAmountUpdate(int amount) override;
    void Read(Field) override {}

private:
    void Awake() override;
};

class GoalBar final : public Component {};

}  // namespace Quillmere::Scripts::UI
