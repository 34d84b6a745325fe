/*
 * Opens an SDL window with an OpenGL ES 3.0 context and publishes the platform's facilities
 * through Platform::Get(). The constructor takes the video subsystem, window and context in that
 * order, and asks for the facilities last, as their GL strings need a current context. The members
 * own these three stages and are destroyed in reverse, so the context goes before its window and
 * the window before the video subsystem.
 */
#include "Engine/Host/Window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "Engine/Core/Platform.h"

namespace Engine {
namespace {

constexpr WindowSize SmallestSize{180, 320};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The returned pointer is null and exists for its deleter, which a shared_ptr runs even then: the
// video subsystem is shut down when the last copy goes.
std::shared_ptr<void> StartVideo(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger is one pointer and the mouse another; neither imitates the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

    // Without a display SDL falls back on drawing to memory, and the game would run where nobody sees it.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver asked for by hint or environment, as for `offscreen`, is a deliberate choice and
    // passes.
    if (!(requested && *requested) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    return video;
}

// Portrait 9:16, within nine tenths of the height. For 1920 x 1080, which also serves if SDL gives
// no bounds, the height is min(972, 3413) = 972 and the width 546.
WindowSize SizeThatFitsMonitor() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9);
    return glm::max(WindowSize(height * 9 / 16, height), SmallestSize);
}

// A software rasteriser allocates megabytes for each frame and frees them again. If the allocator gave them back to the
// system, every frame would pay for their page faults.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    // Blocks of 8 MB and more are still mapped one by one, and go back to the system when freed.
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 8 * Megabyte);
}

Platform::Facilities FacilitiesOf(SDL_Window* window) {
    const auto fact = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    const auto displayMode = [window] {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
        return fmt::format("{} x {} @ {}Hz", mode.w, mode.h, mode.refresh_rate);
    };
    const auto toggleFullScreen = [window] {
        // The flag consists of several bits. Inverting the window's flags under this mask gives 0,
        // which means windowed, when all are set, and the full mask when none is.
        SDL_SetWindowFullscreen(window, ~SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    };
    return {.graphics = {.name = fact(GL_RENDERER), .api = fact(GL_VERSION), .vendor = fact(GL_VENDOR)},
            .displayMode = displayMode,
            .toggleFullScreen = toggleFullScreen,
            .copyToClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

}  // namespace

Window::Window(const Options& options) : _video(StartVideo(options.offscreen)) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const WindowSize size = options.size ? *options.size : SizeThatFitsMonitor();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("The window could not be opened");
    _window.reset(window, SDL_DestroyWindow);
    // An explicit size below the usual minimum lowers it, so a window of 100 x 200 is not forced
    // to grow.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));

    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Throwing here skips ~Window, but the members set so far still release the window and the
    // video subsystem.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    _context.reset(context, SDL_GL_DeleteContext);
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    Platform::Get() = FacilitiesOf(window);
}

// Runs before the members are destroyed: the facilities hold the bare window pointer and must be
// gone first, and Graphics lets go while the context still exists.
Window::~Window() {
    Platform::Get() = {};
    Graphics::ReleaseContext();
}

Display Window::GetDisplay() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return Display(size);
}

Vec2 Window::PixelsPerMouseUnit() const {
    WindowSize units;
    SDL_GetWindowSize(_window.get(), &units.x, &units.y);
    // A window 400 units and 800 pixels wide gives 2. The lower bound of 1 avoids a division by
    // zero.
    return Vec2(GetDisplay().Size()) / Vec2(glm::max(units, 1));
}

Graphics::Statistics Window::Draw() const {
    return Graphics::DrawFrame(GetDisplay().GameArea());
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Engine

#ifdef QUILLMERE_SANITIZE
// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes all that its globals held for lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
