// Turns vector art into pixels, by running rsvg-convert. Any thread.
#pragma once

#include <string_view>

#include "bake/AtlasWriter.h"

namespace Bake {

// At `scale` times the drawing's own size. Throws with the converter's message.
Picture RasteriseSvg(std::string_view svg, float scale = 1);

}  // namespace Bake
