// The one window, whose OpenGL ES 3 context is current for as long as it lives. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Host/Display.h"

struct SDL_Window;

namespace Engine {

class Window {
public:
    struct Options {
        std::string title;
        // By default portrait, and as tall as fits the monitor.
        std::optional<WindowSize> size;
        // Drawn to memory: it needs no display and gets no input.
        bool offscreen = false;
    };

    // Throws runtime_error when the system gives no window or no context.
    explicit Window(const Options& options);
    ~Window();

    // For the window's size of the moment.
    Display GetDisplay() const;
    // The mouse reports in units that may be larger than a pixel.
    Vec2 PixelsPerMouseUnit() const;

    // Draws the scene, without showing it yet.
    Graphics::Statistics Draw() const;
    void Present() const;

private:
    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};

}  // namespace Engine
