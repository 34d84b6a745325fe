/*
 * Works out the gradient's colour at a given fraction, and loads and exposes its settings.
 */
#include "Engine/UI/Gradient.h"

#include <glm/gtc/color_space.hpp>

namespace Engine {

Color Gradient::At(float fraction) const {
    // With an offset of 0.25, a fraction of 0.75 blends by 0.5, and the first quarter stays wholly
    // the first colour.
    const float blend = std::clamp(fraction - offset, 0.f, 1.f);
    // Uninitialized takes this path together with Gamma.
    if (colorSpace != ColorSpace::Linear) return Lerp(first, second, blend);
    const Vec4 light =
        glm::mix(glm::convertSRGBToLinear(first.ToVec4()), glm::convertSRGBToLinear(second.ToVec4()), blend);
    return Color::From(glm::convertLinearToSRGB(light));
}

void Gradient::Read(Field fields) {
    fields("first", first);
    fields("second", second);
    fields("offset", offset);
    fields("direction", direction);
    fields("style", style);
    fields("colorSpace", colorSpace);
}

void Gradient::Expose(Bindings& bindings) {
    bindings.Property("first", first);
    bindings.Property("second", second);
    bindings.Property("offset", offset);
}

}  // namespace Engine
