// Turns the window system's events into input, the life cycle and the screen's size. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "Engine/Host/Window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace Engine {

class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : _window(window) {}

    // Handles every event that has come, waiting up to `milliseconds` for the first.
    void Pump(int milliseconds = 0);
    // Whether the window has been uncovered or resized since the last call.
    bool TakeDamage() { return std::exchange(_damaged, false); }

private:
    void Handle(const SDL_Event& event);
    void HandleInput(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    Vec2 MousePoint(int x, int y) const;

    const Window& _window;
    // The pointer id of each finger that is down, by touch device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    int _lastFingerId = 0;
    bool _unfocused = false;
    bool _minimised = false;
    bool _damaged = false;
};

}  // namespace Engine
