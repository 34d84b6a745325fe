// Makes a screen canvas's units design pixels, whatever the screen's size. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class CanvasScaler final : public Component {
public:
    enum class Mode {
        Match,   // Follows the width when `match` is 0 and the height when it is 1.
        Expand,  // The canvas is never smaller than the reference in either direction.
    };

    Vec2 referenceResolution{1080, 1920};
    Mode mode = Mode::Expand;
    float match = 0;

    // Screen pixels to one canvas unit.
    float ScaleFor(Vec2 screenSize) const;

    void Read(Field fields) override;
};
ENUM_NAMES(CanvasScaler::Mode, Match, Expand)

}  // namespace Engine
