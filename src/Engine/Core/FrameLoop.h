// The order of a frame. Main thread only.
#pragma once

#include "Engine/Core/Event.h"

namespace Engine {

// Each system hooks its phase when it is first used. Drawing is not a phase: the host draws after a step.
enum class Phase {
    Posted,      // What other threads posted.
    Loading,     // Asynchronous loads finish, and scenes are activated.
    Start,       // First-frame hooks.
    Input,       // Pointer events reach the UI.
    Update,      // Update hooks.
    Routines,    // Frame-stepped routines.
    Waits,       // Tasks resume from delays and conditions.
    Tweens,      //
    Animation,   // Animators, timelines and particles.
    LateUpdate,  // Late-update hooks.
    EndOfFrame,  // Routines that wait for the end of the frame.
    Destroy,     // Objects marked for destruction go, and the memory of destroyed ones is freed.
    Layout,      // The UI settles for drawing and for the next frame's raycasts.
};

namespace FrameLoop {

// An exception from a handler is logged and ends only that phase.
Event<>& On(Phase phase);

// Runs one frame of `seconds` of unscaled time. A virtual clock advances by as much.
void Step(double seconds);

}  // namespace FrameLoop
}  // namespace Engine
