// Main thread only.
#pragma once

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util::RaycastUtilities {

// Whether the topmost element at that screen point is on the UI layer.
bool PointerIsOverUI(Vec2 screenPos);

}  // namespace Quillmere::Scripts::Util::RaycastUtilities
