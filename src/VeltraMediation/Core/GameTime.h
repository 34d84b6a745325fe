// The SDK's time stamps, counted from 1970 in UTC. Any thread.
#pragma once

#include <chrono>
#include <cstdint>

#include "Engine/Core/Time.h"

namespace VeltraMediation::Core::GameTime {

// Milliseconds, with halves rounded to even.
inline std::int64_t GetTimestamps(Engine::Clock::UtcTime time = Engine::Clock::UtcNow()) {
    return std::chrono::round<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Rounded likewise.
inline std::int64_t GetTimeSeconds() {
    return std::chrono::round<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

// Truncated.
inline std::int64_t GetTimeMicroSeconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

}  // namespace VeltraMediation::Core::GameTime
