// Plain values as waits, in game time and without cancellation: co_await AwaitExpend::GetAwaiter(0.5f).
#pragma once

#include <chrono>
#include <functional>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::AwaitExpend {

inline Task<> GetAwaiter(double seconds) {
    return Delay(seconds);
}

inline Task<> GetAwaiter(std::chrono::duration<double> span) {
    return Delay(span.count());
}

inline Task<> GetAwaiter(std::function<bool()> condition) {
    return WaitUntil(std::move(condition));
}

}  // namespace Quillmere::Scripts::AwaitExpend
