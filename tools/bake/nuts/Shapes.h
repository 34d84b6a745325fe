// The forms of a skin, as distance functions.
#pragma once

#include "bake/nuts/Skin.h"
#include "bake/nuts/Studio.h"

namespace Bake::Nuts {

// Around its middle, turned anticlockwise (as seen from above) from showing a flat side to the camera.
Solid NutSolid(const Skin& skin, const Studio& studio, float turnDegrees);

// With the middle of its underside at the origin.
Solid BoltSolid(const Skin& skin, const Studio& studio, int capacity);

// The distance to a question mark of height 1 around the origin.
float QuestionMark(Vec2 point);

}  // namespace Bake::Nuts
