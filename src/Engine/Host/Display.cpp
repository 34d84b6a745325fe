#include "Engine/Host/Display.h"

#include <algorithm>

namespace Engine {
namespace {

// Width over height, from which a screen is a tablet's.
constexpr float TabletShape = 0.65f;
// Widths in density-independent pixels, of which there are 160 to the inch.
constexpr float PhoneWidth = 1080 / 2.625f;
constexpr float TabletWidth = 768;

}  // namespace

Display::Display(WindowSize size) : _size(glm::max(size, 1)) {
    const int width = std::clamp(_size.y * 3 / 4, 1, _size.x);
    const int height = std::min(_size.y, (width * 21 + 8) / 9);
    _area = {(_size.x - width) / 2, (_size.y - height) / 2, width, height};
}

Screen::Metrics Display::Metrics() const {
    const Vec2 size(_area.width, _area.height);
    const float width = size.x / size.y >= TabletShape ? TabletWidth : PhoneWidth;
    return {.width = _area.width, .height = _area.height, .dpi = 160 * size.x / width, .safeArea = {{0, 0}, size}};
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    return {windowPoint.x - _area.x, _size.y - windowPoint.y - _area.y};
}

Vec2 Display::ToWindow(Vec2 screenPoint) const {
    return {screenPoint.x + _area.x, _size.y - screenPoint.y - _area.y};
}

}  // namespace Engine
