/*
 * Draws the HUD's prop buttons and gold bar from an amount that is pushed to them.
 * BasePropButton::Awake registers OnAmountUpdate for the event id that the subclass handed to its
 * constructor, and OnDestroy unregisters it with the same arguments. Init sends the first amount
 * through that same virtual method, so the first drawing and later updates share one path.
 */
#include "Scripts/UI/Hud/PropButtons.h"

#include <fmt/format.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::UI {

void BasePropButton::Read(Field fields) {
    fields.Require("button", button);
    fields.Require("icon", icon);
    fields.Require("addIcon", addIcon);
    fields.Require("amountIcon", amountIcon);
    fields.Require("amountText", amountText);
}

void BasePropButton::Awake() {
    // The pointer names a virtual method, so the event reaches a subclass's override without a
    // registration of its own.
    GameEventHandler::Instance().Register(updateEvent, this, &BasePropButton::OnAmountUpdate);
}

void BasePropButton::OnDestroy() {
    GameEventHandler::Instance().Unregister(updateEvent, this, &BasePropButton::OnAmountUpdate);
}

void BasePropButton::Init(Action onClick, int amount) {
    button->OnClick.Clear();
    button->OnClick += std::move(onClick);
    OnAmountUpdate(amount);
}

void BasePropButton::OnAmountUpdate(int amount) {
    // Zero and negative amounts count as having none: 0 shows addIcon and hides the badge, 3 does
    // the reverse and writes "3".
    addIcon->SetActive(amount <= 0);
    amountIcon->SetActive(amount > 0);
    amountText->text = std::to_string(amount);
}

void AddBoltButton::Read(Field fields) {
    BasePropButton::Read(fields);
    fields.Require("normalBack", normalBack);
    fields.Require("normalIcon", normalIcon);
    fields.Require("emptyBack", emptyBack);
    fields.Require("emptyIcon", emptyIcon);
}

void AddBoltButton::Awake() {
    BasePropButton::Awake();
    GameEventHandler::Instance().Register(EventID::ShowMoreBoltGuide, this, &AddBoltButton::OnGuideShow);
    GameEventHandler::Instance().Register(EventID::HideMoreBoltGuide, this, &AddBoltButton::OnGuideClose);
}

void AddBoltButton::OnDestroy() {
    BasePropButton::OnDestroy();
    GameEventHandler::Instance().Unregister(EventID::ShowMoreBoltGuide, this, &AddBoltButton::OnGuideShow);
    GameEventHandler::Instance().Unregister(EventID::HideMoreBoltGuide, this, &AddBoltButton::OnGuideClose);
}

// The base switches the addIcon object by amount, and this method switches its Image by the
// level's limit, so the mark is drawn only with amount <= 0 and limit > 0. The limit is read again
// on each update, not watched.
void AddBoltButton::OnAmountUpdate(int amount) {
    BasePropButton::OnAmountUpdate(amount);
    const int limit = Data::Collections::PropSettings::AddBoltLimit;
    LogUtils::PropLog(fmt::format("add bolt limit is {}", limit));

    const bool allowed = limit > 0;
    addIcon->Require<Image>().SetEnabled(allowed);
    button->image->sprite = allowed ? normalBack : emptyBack;
    icon->sprite = allowed ? normalIcon : emptyIcon;
    // Must follow the sprite change, because the native size is taken from the sprite now set.
    button->image->SetNativeSize();
}

void AddBoltButton::OnGuideShow() {
    // The hand is made on the first show as a child of this button, then only hidden and shown
    // again.
    if (!_guideHandRect) {
        _guideHandRect = LoadManager::InstantiateComponent<RectTransform>(LoadAddress::UI, "GuideHand", &Owner());
        _guideHandRect->GetTransform().localPosition = {120, -20, 0};
    }
    _guideHandRect->Owner().SetActive(true);
}

void AddBoltButton::OnGuideClose() {
    if (_guideHandRect) _guideHandRect->Owner().SetActive(false);
}

// Does not call the base Awake, so no event is registered here; the text changes when Init or a
// caller runs OnAmountUpdate.
void GoldBar::Awake() {
    button = Owner().Require<Button>();
    amountText = Owner().Child("Amount").Require<Label>();
}

// The base version must not run here: it uses addIcon and amountIcon, which the empty Read leaves
// unset.
void GoldBar::OnAmountUpdate(int amount) {
    amountText->text = std::to_string(amount);
}

}  // namespace Quillmere::Scripts::UI
