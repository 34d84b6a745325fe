/*
 * Derives a canvas's scale from the ratio of the screen to a reference size.
 */
#include "Engine/UI/CanvasScaler.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // For 1080 by 2400 against 1080 by 1920 the ratios are 1 and 1.25; Expand takes 1, so the
    // canvas becomes 2400 units high.
    return mode == Mode::Expand ? std::min(ratio.x, ratio.y) : glm::mix(ratio.x, ratio.y, std::clamp(match, 0.f, 1.f));
}

void CanvasScaler::Read(Field fields) {
    fields("referenceResolution", referenceResolution);
    fields("mode", mode);
    fields("match", match);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        fields.At("referenceResolution").Fail("expected a positive size");
    }
}

}  // namespace Engine
