#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// The steps in the flow of one level.
enum class GameState : std::int32_t { Empty, StartLevel, Waiting, Executing, Victory };
ENUM_NAMES(GameState, Empty, StartLevel, Waiting, Executing, Victory)

}  // namespace Quillmere::Scripts
