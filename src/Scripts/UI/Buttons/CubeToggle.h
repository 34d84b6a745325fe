// Gives the Toggle on its object a click sound and a press animation. Main thread only.
#pragma once

#include "Engine/UI/Toggle.h"
#include "Scripts/UI/Buttons/PressAnimation.h"

namespace Quillmere::Scripts::UI {

class CubeToggle final : public PressAnimation {
public:
    // Without sound, animation or event. It may be called before this component is awake.
    void SetIsOnWithoutNotify(bool value) { Owner().Require<Toggle>().SetIsOnWithoutNotify(value); }

    // After the animation, with the state that the press gave the toggle.
    Event<bool> OnToggle;

private:
    void Awake() override { Owner().Require<Toggle>().OnValueChanged += {this, &CubeToggle::Change}; }

    Task<> Change(bool value) {
        co_await Press();
        OnToggle(value);
    }
};

}  // namespace Quillmere::Scripts::UI
