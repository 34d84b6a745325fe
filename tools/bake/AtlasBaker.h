// Bakes NAME.atlas.json and the drawings NAME/*.svg into an atlas (docs/pictures.md).
#pragma once

#include "bake/Baker.h"

namespace Bake {

void BakeAtlas(Job& job);

}  // namespace Bake
