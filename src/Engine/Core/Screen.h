// The area that the game is drawn in: the window, less its side bars when it is wide. Main thread only.
//
// Screen points are pixels from the area's bottom left corner.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine::Screen {

struct Metrics {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    Rect safeArea{{0, 0}, {1080, 1920}};

    Vec2 Size() const { return {width, height}; }
    bool operator==(const Metrics&) const = default;
};

const Metrics& Get();
Event<>& OnChanged();

// For the host.
void Set(const Metrics& metrics);

}  // namespace Engine::Screen
