// Waiting on the frame loop. Any thread may start a wait; it ends on the main thread, in the Waits phase.
//
// A wait lasts at least until the next frame. Waits that end in the same frame do so in the order they began. A
// cancelled wait throws OperationCancelled from the next Waits phase, never from inside the call that cancels.
#pragma once

#include <functional>

#include "Engine/Core/Task.h"

namespace Engine {

// Game time: scaled, and standing still while the application is paused.
Task<> Delay(double seconds, CancellationToken token = {});
// Real time, which also passes during a pause.
Task<> DelayRealtime(double seconds, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});

// Tests `condition` once in each Waits phase from now on, the current frame's included if that is still to come, and
// never after a cancellation. An exception from it ends the wait.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Engine
