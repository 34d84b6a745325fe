// The shapes of motion. Any thread.
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Step,  // Stays at the start, and jumps at the end.
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, Step)

// Exactly 0 up to t = 0 and exactly 1 from t = 1. In between, Back and Elastic overshoot.
float Evaluate(Ease ease, float t);

}  // namespace Engine
