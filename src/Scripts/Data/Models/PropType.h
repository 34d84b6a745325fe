#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// The player's counters: two currencies and three props.
enum class PropType : std::int32_t { Gold, Star, Bolt, Undo, Hint };
ENUM_NAMES(PropType, Gold, Star, Bolt, Undo, Hint)

}  // namespace Quillmere::Scripts
