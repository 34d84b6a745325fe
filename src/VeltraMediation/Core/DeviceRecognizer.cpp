/*
 * Counts a device as a pad when its shorter side reaches 600 density-independent pixels, rounded
 * to whole pixels: 1200 at 320 dpi.
 */
#include "VeltraMediation/Core/DeviceRecognizer.h"

#include <algorithm>

#include "Engine/Core/Screen.h"

namespace VeltraMediation::Core {

bool DefaultDeviceRecognizer::IsPadDevice() const {
    const Engine::Screen::Metrics& screen = Engine::Screen::Get();
    return std::min(screen.width, screen.height) >= static_cast<int>(screen.dpi / 160 * 600 + 0.5f);
}

}  // namespace VeltraMediation::Core
