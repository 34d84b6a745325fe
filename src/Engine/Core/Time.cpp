/*
 * Keeps two clocks. Game time moves when BeginFrame is called, which scales the step, stops it
 * during a pause and keeps an unscaled count beside it. The other clock reads the system until
 * UseVirtual switches it over; from then on it derives from a count of seconds that Advance moves,
 * with an origin added for dates.
 */
#include "Engine/Core/Time.h"

#include <algorithm>
#include <atomic>

#include "Engine/Core/Application.h"

namespace Engine {

namespace Time {
namespace {

float delta = 0;
float unscaledDelta = 0;
float scale = 1;
double unscaledNow = 0;
// A wait that starts on a worker reads these two.
std::atomic<double> now = 0;
std::atomic<std::int64_t> frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}
float UnscaledDelta() {
    return unscaledDelta;
}
double Now() {
    return now;
}
double UnscaledNow() {
    return unscaledNow;
}
std::int64_t FrameCount() {
    return frameCount;
}
float Scale() {
    return scale;
}
void SetScale(float value) {
    scale = std::max(value, 0.f);
}

void BeginFrame(double unscaledSeconds) {
    // At scale 0.5 a frame of 0.02 s adds 0.01 s, and during a pause 0, while the unscaled time
    // and the frame count go on.
    const double seconds = Application::IsPaused() ? 0 : unscaledSeconds * scale;
    delta = static_cast<float>(seconds);
    unscaledDelta = static_cast<float>(unscaledSeconds);
    now = now + seconds;
    unscaledNow += unscaledSeconds;
    ++frameCount;
}

}  // namespace Time

namespace Clock {
namespace {

using namespace std::chrono;

std::atomic<bool> isVirtual = false;
std::atomic<double> virtualSeconds = 0;
std::atomic<UtcTime> virtualOrigin;

// Whole microseconds, so that sixty frames of 1/60 s are exactly one second.
microseconds VirtualElapsed() {
    return round<microseconds>(duration<double>(virtualSeconds));
}

}  // namespace

double Realtime() {
    static const auto start = steady_clock::now();
    return isVirtual ? virtualSeconds.load() : duration<double>(steady_clock::now() - start).count();
}

UtcTime UtcNow() {
    return isVirtual ? virtualOrigin.load() + VirtualElapsed() : system_clock::now();
}

std::int64_t UnixMilliseconds() {
    return floor<milliseconds>(UtcNow().time_since_epoch()).count();
}

std::tm LocalNow() {
    const std::time_t seconds = system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

void UseVirtual(UtcTime utc) {
    // Subtracting what has elapsed makes UtcNow read `utc` right away: 10 s in, 12:00:00 is stored
    // as 11:59:50. Stored before the flag, so a thread that sees the flag finds an origin.
    virtualOrigin = utc - VirtualElapsed();
    isVirtual = true;
}

bool IsVirtual() {
    return isVirtual;
}

void Advance(double seconds) {
    if (isVirtual) virtualSeconds += seconds;
}

}  // namespace Clock
}  // namespace Engine
