// Lines for developers, drawn over all that the main camera sees. Main thread only.
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class QuadBatch;

namespace DebugLines {

// Between two world points, for the current frame or for `seconds` of game time.
void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
// The outline of a rectangle in the world's xy plane.
void Box(Rect rect, Color color, float seconds = 0);

// For the frame.
void Draw(QuadBatch& batch);

}  // namespace DebugLines
}  // namespace Engine
