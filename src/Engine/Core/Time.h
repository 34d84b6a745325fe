// Game time, which the frame loop advances, and the one clock. Nothing else reads the system's time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace Engine {

// Main thread only.
namespace Time {

// Seconds of the current frame.
float Delta();
float UnscaledDelta();
// Seconds from the first frame to the current one.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// Only for the frame loop.
void BeginFrame(double unscaledSeconds);

}  // namespace Time

// Any thread.
namespace Clock {

using UtcTime = std::chrono::system_clock::time_point;

// Monotonic seconds since the process started.
double Realtime();
UtcTime UtcNow();
// UtcNow() as whole milliseconds since 1970, rounded down.
std::int64_t UnixMilliseconds();
// UtcNow() in the local time zone.
std::tm LocalNow();

// From here on the clock reads `utc` and moves only through Advance. Calling it again sets the date again.
void UseVirtual(UtcTime utc);
bool IsVirtual();
// Moves a virtual clock; the real one is not affected.
void Advance(double seconds);

}  // namespace Clock
}  // namespace Engine
