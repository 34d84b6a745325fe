// The states of the dioramas and their items. The numbers are stored.
#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

enum class SceneModelState : std::int32_t { Lock, Unlock, Complete };
ENUM_NAMES(SceneModelState, Lock, Unlock, Complete)

enum class SceneItemState : std::int32_t {
    Hide,    // Not shown.
    Lock,    // Offered for stars.
    Unlock,  // Built.
};
ENUM_NAMES(SceneItemState, Hide, Lock, Unlock)

enum class SceneItemType : std::int32_t {
    Normal,   // Bought with stars.
    Terrain,  // The ground, which comes with the diorama.
};
ENUM_NAMES(SceneItemType, Normal, Terrain)

}  // namespace Quillmere::Scripts
