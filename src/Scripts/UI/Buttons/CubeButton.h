// Gives the Button on its object a click sound and a press animation. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/UI/Buttons/PressAnimation.h"

namespace Quillmere::Scripts::UI {

class CubeButton final : public PressAnimation {
public:
    Engine::Button& Button() const { return Owner().Require<Engine::Button>(); }

    // After the animation.
    Event<> OnClick;

private:
    void Awake() override { Button().OnClick += {this, &CubeButton::Click}; }

    Task<> Click() {
        co_await Press();
        OnClick();
    }
};

}  // namespace Quillmere::Scripts::UI
