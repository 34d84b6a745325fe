// Makes the Button on its object the close button of a panel. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/UI/Buttons/PressAnimation.h"

namespace Quillmere::Scripts::UI {

// It comes to rest at scale 1, whatever its authored scale.
class CloseButton final : public PressAnimation {
public:
    // After the animation, once for each press: see BasePanel::BeginClose.
    Event<> OnClose;

private:
    void Awake() override { Owner().Require<Button>().OnClick += {this, &CloseButton::Click}; }

    Task<> Click() {
        co_await Press({0.9f, 0.9f, 0}, Vec3(1));
        OnClose();
    }
};

}  // namespace Quillmere::Scripts::UI
