// What all of the game's code takes for granted: the engine's names and the helpers', unqualified.
#pragma once

#include <fmt/format.h>

#include "Engine/Core/Task.h"
#include "Engine/Core/Wait.h"
#include "Engine/Scene/Component.h"

namespace Quillmere::Scripts {

namespace Util {}

using namespace Engine;
using namespace Util;

}  // namespace Quillmere::Scripts
