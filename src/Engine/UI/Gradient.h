// Colours the Image on its object from one colour to another. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Gradient final : public Component {
public:
    // Vertical runs from the top down, Horizontal from the left.
    enum class Direction { Vertical, Horizontal };
    enum class Style {
        Rect,   // Across the object's rectangle.
        Fit,    // Across what the image draws, which may be less.
        Split,  // Anew across each piece of a sliced image.
    };
    // Where the colours are mixed. Uninitialized leaves the choice to the engine, which takes Gamma.
    enum class ColorSpace { Uninitialized = -1, Gamma, Linear };

    Color first;
    Color second;
    // From -1 to 1: shifts the blend, giving more room to the first colour when positive.
    float offset = 0;
    Direction direction = Direction::Vertical;
    Style style = Style::Rect;
    ColorSpace colorSpace = ColorSpace::Uninitialized;

    // The colour at a fraction of the way, before the offset.
    Color At(float fraction) const;

    void Read(Field fields) override;
    // "first", "second" and "offset".
    void Expose(Bindings& bindings) override;
};
ENUM_NAMES(Gradient::Direction, Vertical, Horizontal)
ENUM_NAMES(Gradient::Style, Rect, Fit, Split)
ENUM_NAMES(Gradient::ColorSpace, Uninitialized, Gamma, Linear)

}  // namespace Engine
