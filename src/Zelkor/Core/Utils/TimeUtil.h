// Unix time, rounded to the nearest unit and a half to the even one. Any thread.
#pragma once

#include <chrono>
#include <cstdint>

#include "Engine/Core/Time.h"

namespace Zelkor::Core::Utils::TimeUtil {

inline std::int64_t TimeMilliseconds() {
    return std::chrono::round<std::chrono::milliseconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

inline std::int64_t TimeSeconds() {
    return std::chrono::round<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

}  // namespace Zelkor::Core::Utils::TimeUtil
