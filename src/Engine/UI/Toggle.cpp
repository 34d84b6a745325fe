#include "Engine/UI/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Read(Field fields) {
    Control::Read(fields);
    fields("isOn", _isOn);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
}

void Toggle::Awake() {
    Control::Awake();
    SetIsOnWithoutNotify(_isOn);
}

}  // namespace Engine
