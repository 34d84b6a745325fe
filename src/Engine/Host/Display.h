// How a window of some size presents itself to the game: as a portrait phone or tablet, between bars if need be.
#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

// In pixels.
using WindowSize = glm::ivec2;

// Window points are pixels from the window's top left corner.
class Display {
public:
    explicit Display(WindowSize size);

    WindowSize Size() const { return _size; }
    // The centred part that the game is drawn in, of a shape between 9:21 and 3:4.
    Graphics::Viewport GameArea() const { return _area; }
    // The density follows the shape and not the monitor, so the game looks alike at every size.
    Screen::Metrics Metrics() const;

    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

private:
    WindowSize _size;
    Graphics::Viewport _area;
};

}  // namespace Engine
