/*
 * Advances the time first, then drains the main SyncContext and raises the phases in enum order,
 * so all of them see the new frame's time.
 */
#include "Engine/Core/FrameLoop.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Core/Time.h"

namespace Engine::FrameLoop {
namespace {

auto& Phases() {
    // Layout must stay the last enumerator, as it sets the size.
    static auto& phases = *new std::array<Event<>, static_cast<std::size_t>(Phase::Layout) + 1>;
    return phases;
}

}  // namespace

Event<>& On(Phase phase) {
    return Phases()[static_cast<std::size_t>(phase)];
}

void Step(double seconds) {
    Clock::Advance(seconds);
    Time::BeginFrame(seconds);
    SyncContext::Main().Drain();
    for (const Event<>& phase : Phases()) LogExceptions(phase);
}

}  // namespace Engine::FrameLoop
