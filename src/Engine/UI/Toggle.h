// An on/off switch. Main thread only.
//
//     "Toggle": {"isOn": true, "whenOn": "on", "whenOff": "off"}
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Control.h"

namespace Engine {

class Toggle final : public Control {
public:
    Event<bool> OnValueChanged;
    // Objects that are active in just one of the states. Both are optional.
    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged if the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Read(Field fields) override;

private:
    void Awake() override;
    void Activate() override { SetIsOn(!_isOn); }

    bool _isOn = false;
};

}  // namespace Engine
