#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// `Empty` marks a free slot and `Hide` is the look of a covered nut. The names are part of the nuts' sprite names.
enum class NutColor : std::int32_t {
    Empty,
    Red,
    Blue,
    Yellow,
    DarkGreen,
    Purple,
    LightBlue,
    Orange,
    RoseRed,
    LightPurple,
    Brown,
    Rose,
    LightGreen,
    Hide,
};
ENUM_NAMES(NutColor, Empty, Red, Blue, Yellow, DarkGreen, Purple, LightBlue, Orange, RoseRed, LightPurple, Brown, Rose,
           LightGreen, Hide)

}  // namespace Quillmere::Scripts
