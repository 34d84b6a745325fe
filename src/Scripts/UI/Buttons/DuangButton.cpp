/*
 * Repeats an attention pulse from a timer found or created under the component's id, and passes
 * button clicks straight on to OnClick. The timer's ticks reach OnLoop, which ends the loop when
 * Once is set and otherwise may start Pulse.
 */
#include "Scripts/UI/Buttons/DuangButton.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/Timer/Timer.h"

namespace Quillmere::Scripts::UI {
namespace {

constexpr auto KEY_LOOP_TIMER = "key_loop_timer";
constexpr auto NormalTrigger = "Normal";
constexpr auto DuangTrigger = "Duang";
constexpr float PulsePeriod = 15;

}  // namespace

void DuangButton::Awake() {
    const std::string id = fmt::format("{}_{}", KEY_LOOP_TIMER, Id());
    _loopTimer = TimerController::FindTimer(id);
    if (!_loopTimer) _loopTimer = Timer::CreateAndRegisterTimer(id);
    _loopTimer->Start();
    _loopTimer->OnTime += {this, &DuangButton::OnLoop};
    Button().OnClick += {this, [this] { OnClick(); }};
}

void DuangButton::OnDestroy() {
    StopLoop();
    TimerController::UnregisterTimer(_loopTimer->timerID);
}

void DuangButton::ActiveAnimator(bool enable) {
    Owner().Require<Animator>().SetEnabled(enable);
}

// With a period of 15, a time of 30.4 leaves 0.4 and pulses, while 31.2 leaves 1.2 and does not.
// Several ticks can fall within that first second, so _duanging lets one of them start a pulse.
void DuangButton::OnLoop(float time) {
    // Checked before the pulse, so a tick that finds Once set ends the loop without pulsing.
    if (Once) {
        StopLoop();
    } else if (std::fmod(time, PulsePeriod) < 1 && !std::exchange(_duanging, true)) {
        Pulse();
    }
}

void DuangButton::StopLoop() {
    _loopTimer->Reset();
    _loopTimer->OnTime -= {this, &DuangButton::OnLoop};
}

Task<> DuangButton::Pulse() {
    const Ref<Animator> animator = Owner().Require<Animator>();
    animator->SetTrigger(DuangTrigger);
    co_await Delay(1, DestroyToken());
    animator->ResetTrigger(DuangTrigger);
    animator->SetTrigger(NormalTrigger);
    _duanging = false;
}

}  // namespace Quillmere::Scripts::UI
