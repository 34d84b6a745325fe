// A main button, which pulses for attention: as soon as it is shown, and then every 15 seconds. Main thread only.
#pragma once

#include <memory>

#include "Engine/Core/Task.h"
#include "Engine/UI/Button.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {
class Timer;
}

namespace Quillmere::Scripts::UI {

// Its object has a Button, and an Animator with the triggers "Duang" and "Normal".
class DuangButton final : public Component {
public:
    Engine::Button& Button() const { return Owner().Require<Engine::Button>(); }

    // One pulse, now.
    void Duang() { Pulse(); }
    void ActiveAnimator(bool enable);

    // At once, and without a sound.
    Event<> OnClick;
    // Ends the repeated pulse for good. It does not limit the clicks.
    bool Once = false;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnLoop(float time);
    void StopLoop();
    Task<> Pulse();

    std::shared_ptr<Timer> _loopTimer;
    bool _duanging = false;
};

}  // namespace Quillmere::Scripts::UI
