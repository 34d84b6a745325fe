/*
 * Runs the authored handlers in order, then raises OnClick, when Control activates it.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::Read(Field fields) {
    Control::Read(fields);
    fields("onClick", _authored);
}

void Button::Activate() {
    for (const Action& handler : _authored) handler();
    OnClick();
}

}  // namespace Engine
