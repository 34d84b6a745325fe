/*
 * Builds the SDK's waits on the engine's own: a polled predicate for the cancellable and interval
 * waits, one realtime delay for the frame wait.
 */
#include "VeltraMediation/Core/Utils/Waits.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"

namespace VeltraMediation::Core {

using namespace Engine;

Task<> CancellationWaitForSeconds::Wait() const {
    // The predicate holds its own copy of the source and the deadline, so it reads nothing from
    // this object later.
    return WaitUntil([source = _source, deadline = Time::Now() + _seconds] {
        return source.IsCancelled() || Time::Now() >= deadline;
    });
}

Task<> WaitForFrames(int frameCount) {
    // Ten frames after a 20 ms one make 0.2 s; after a 300 ms hitch they make 0.5 s, not 3 s.
    return DelayRealtime(std::min(Time::UnscaledDelta(), 0.05f) * frameCount);
}

Task<> WaitUntilWithInterval(std::function<bool()> condition, float intervalSeconds,
                             std::function<void(bool)> onCheck) {
    // The lowest double lets the first test through at once.
    return WaitUntil([=, nextCheck = std::numeric_limits<double>::lowest()]() mutable {
        if (Time::Now() < nextCheck) return false;
        // Counted from this check, so a late frame moves the later ones too.
        nextCheck = Time::Now() + intervalSeconds;
        const bool completed = condition();
        if (onCheck) onCheck(completed);
        return completed;
    });
}

}  // namespace VeltraMediation::Core
