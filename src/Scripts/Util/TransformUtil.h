// Main thread only.
#pragma once

#include <span>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util::TransformUtil {

// The point on the canvas that covers a point of the game's world. Needs the scene's main and UI cameras.
Vec3 WorldPos2UIWorldPos(Vec3 worldPos, const Canvas& uiCanvas);

// Each segment's share of the path's length; equal shares when it has no length.
std::vector<float> CalculateRatio(std::span<const Vec3> paths);
// Zero for no points.
Vec3 GetAveragePosition(std::span<const Vec3> positions);

}  // namespace Quillmere::Scripts::Util::TransformUtil
