/*
 * Tracks a press from pointer events and turns clicks and submits into Activate. The pressed look
 * needs the pointer both held and inside, so it goes when the pointer leaves and returns when it
 * comes back.
 */
#include "Engine/UI/Control.h"

#include "Engine/UI/CanvasGroup.h"

namespace Engine {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::On(Owner()).interactable;
}

Color Control::StateTint() const {
    // Only the control's own switch dims it; a group that is off blocks input without changing the
    // tint.
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color();
}

float Control::StateScale() const {
    return IsPressed() ? pressedScale : 1;
}

void Control::OnPointerDown(const PointerEvent&) {
    // Decided once, at the start: a control that becomes interactable during the press does not
    // begin to look pressed.
    _held = IsInteractable();
    _inside = true;
}

void Control::OnPointerUp(const PointerEvent&) {
    _held = false;
}

void Control::OnPointerEnter(const PointerEvent&) {
    _inside = true;
}

void Control::OnPointerExit(const PointerEvent&) {
    _inside = false;
}

void Control::OnPointerClick(const PointerEvent&) {
    OnSubmit();
}

void Control::OnSubmit() {
    if (IsInteractable()) Activate();
}

void Control::Read(Field fields) {
    fields("interactable", interactable);
    if (!fields("image", image)) image = GetComponent<Image>();
    fields("pressedTint", pressedTint);
    fields("disabledTint", disabledTint);
    fields("pressedScale", pressedScale);
}

void Control::Expose(Bindings& bindings) {
    bindings.Property("interactable", interactable);
}

void Control::Awake() {
    if (!image) image = GetComponent<Image>();
}

void Control::OnDisable() {
    // Otherwise a control disabled in mid-press could still look pressed when it is enabled again.
    _held = false;
}

}  // namespace Engine
