#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// Special levels are offered between the classic ones.
enum class LevelMode : std::int32_t { Classic, Special };
ENUM_NAMES(LevelMode, Classic, Special)

}  // namespace Quillmere::Scripts
