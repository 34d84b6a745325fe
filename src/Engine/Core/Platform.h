// What only an open window can tell or do. The host fills it in, and it is empty while there is none. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace Engine::Platform {

// OpenGL ES does not tell the numbers, so they stay 0.
struct GraphicsDevice {
    std::string name, api, vendor;
    int memoryMegabytes = 0, id = 0, vendorId = 0;
};

struct Facilities {
    GraphicsDevice graphics;
    // Such as "1920 x 1080 @ 60Hz".
    std::function<std::string()> displayMode;
    std::function<void()> toggleFullScreen;
    std::function<void(const std::string& text)> copyToClipboard;
};

inline Facilities& Get() {
    static auto& facilities = *new Facilities;
    return facilities;
}

constexpr bool IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace Engine::Platform
