/*
 * Drains SDL's event queue and passes on what it finds: a quit to Application, window changes to
 * HandleWindow, and the rest to HandleInput unless the window is in the background. HandleWindow
 * folds focus and minimising into that one background state, and notes damage until TakeDamage
 * collects it. Mouse and finger positions go through the window's Display of the moment before
 * Input sees them, so a resize needs no correction here.
 */
#include "Engine/Host/WindowEvents.h"

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Scene/Input.h"

namespace Engine {
namespace {

// Finger ids are incremented before use and so start at 1, which leaves 0 to the mouse.
constexpr int MouseId = 0;

// Keys outside the table are ignored; typed characters come as SDL_TEXTINPUT instead.
void FeedKey(SDL_Keycode code) {
    using enum Input::Key;
    static constexpr std::pair<SDL_Keycode, Input::Key> keys[]{
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},    {SDLK_RETURN, Enter},
        {SDLK_KP_ENTER, Enter},      {SDLK_ESCAPE, Escape},    {SDLK_TAB, Tab},
        {SDLK_LEFT, Left},           {SDLK_RIGHT, Right},      {SDLK_UP, Up},
        {SDLK_DOWN, Down},           {SDLK_HOME, Home},        {SDLK_END, End},
        {SDLK_PAGEUP, PageUp},       {SDLK_PAGEDOWN, PageDown}};
    for (const auto& [known, key] : keys) {
        if (known == code) Input::FeedKey(key);
    }
}

}  // namespace

void WindowEvents::Pump(int milliseconds) {
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindow(event.window);
    } else {
        // The click that brings the window back may be reported ahead of the focus, or, without a window manager,
        // alone.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            HandleWindow({.event = SDL_WINDOWEVENT_FOCUS_GAINED});
        }
        // Asked only after the focus has been handled, so the click that wakes the window is
        // itself fed as a press.
        if (!Foreground::IsInBackground()) HandleInput(event);
    }
}

void WindowEvents::HandleInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress : Input::FeedRelease;
                feed(MouseId, MousePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Input::FeedMove(MouseId, MousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(event.text.text);
            break;
        case SDL_KEYDOWN:
            FeedKey(event.key.keysym.sym);
            break;
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Screen::Set(_window.GetDisplay().Metrics());
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            _damaged = true;
            // Leaves early, since neither background flag has changed.
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _unfocused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _unfocused = _minimised = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            _minimised = false;
            break;
        default:
            return;
    }
    // Either flag is enough: a window restored without focus stays in the background until the
    // focus comes.
    const bool background = _unfocused || _minimised;
    if (background) {
        // Releases are not fed in the background, so pointers still held are cancelled now. A
        // forgotten finger that goes on moving finds no entry below and is ignored until it goes
        // down again.
        _fingers.clear();
        Input::FeedCancel();
    }
    Foreground::SetInBackground(background);
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    const Display display = _window.GetDisplay();
    // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540.
    const Vec2 point = display.ToScreen(Vec2(event.x, event.y) * Vec2(display.Size()));
    const std::pair finger(event.touchId, event.fingerId);
    const auto found = _fingers.find(finger);
    if (found == _fingers.end()) {
        if (event.type == SDL_FINGERDOWN) Input::FeedPress(_fingers[finger] = ++_lastFingerId, point);
    } else if (event.type == SDL_FINGERUP) {
        Input::FeedRelease(_fingers.extract(found).mapped(), point);
    } else {
        Input::FeedMove(found->second, point);
    }
}

Vec2 WindowEvents::MousePoint(int x, int y) const {
    // The half aims at the middle of a mouse unit. At 2 pixels per unit, unit 10 covers pixels 20
    // to 22 and gives 21.
    return _window.GetDisplay().ToScreen((Vec2(x, y) + 0.5f) * _window.PixelsPerMouseUnit());
}

}  // namespace Engine
