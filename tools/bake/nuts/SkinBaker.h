// Bakes NAME.skin.json into the atlas NAME: turning nuts in every colour, their cover, and bolts (docs/levels.md).
#pragma once

#include "bake/Baker.h"

namespace Bake::Nuts {

void BakeSkin(Job& job);

}  // namespace Bake::Nuts
