/*
 * Keeps the application's state in process-wide variables and turns changes of it into events.
 * NotifyQuit goes through the same setters, so a state that already holds, such as a pause in the
 * background, is not announced again.
 */
#include "Engine/Core/Application.h"

#include <atomic>

#include "Engine/Core/Log.h"

namespace Engine::Application {
namespace {

struct Events {
    Event<bool> focus;
    Event<bool> pause;
    Event<> quit;
};

Events& TheEvents() {
    // Never deleted, so the events can still be reached while static objects are destroyed at
    // exit.
    static auto& events = *new Events;
    return events;
}

int targetFrameRate = 60;
std::atomic<bool> isFocused = true;
std::atomic<bool> isPaused = false;
std::atomic<bool> quitRequested = false;
bool hasQuit = false;

}  // namespace

ApplicationInfo& Info() {
    static auto& info = *new ApplicationInfo;
    return info;
}

int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

Event<bool>& OnFocus() {
    return TheEvents().focus;
}
Event<bool>& OnPause() {
    return TheEvents().pause;
}
Event<>& OnQuit() {
    return TheEvents().quit;
}
bool IsPaused() {
    return isPaused;
}

void Quit() {
    quitRequested = true;
}
bool IsQuitRequested() {
    return quitRequested;
}

void SetFocused(bool focused) {
    if (isFocused.exchange(focused) != focused) LogExceptions([&] { OnFocus()(focused); });
}

void SetPaused(bool paused) {
    // The new state is stored before the handlers run, so a handler that calls IsPaused sees it.
    if (isPaused.exchange(paused) != paused) LogExceptions([&] { OnPause()(paused); });
}

void NotifyQuit() {
    // Also stops a call made by a handler during the first one.
    if (std::exchange(hasQuit, true)) return;
    SetFocused(false);
    SetPaused(true);
    LogExceptions(OnQuit());
}

}  // namespace Engine::Application
