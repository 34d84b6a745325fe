// Curves, and flights along them. Main thread only.
#pragma once

#include <array>
#include <span>

#include "Engine/Animation/Tween.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util::BezierUtil {

// `ratio` is not clamped.
Vec3 GetQuoteBezier(Vec3 start, Vec3 middle, Vec3 end, float ratio);
Vec3 GetCubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float ratio);

// A path is its end and then its two control points. This one bulges by up to 2 units along x.
std::array<Vec3, 3> GetRandomPoint(Vec3 start, Vec3 end);

// Flies the object along `path` from where it is now. `onUpdate` gets the curve's parameter. Throws invalid_argument
// unless the path has three points.
Tween DoCubicBezier(GameObject& target, std::span<const Vec3> path, float duration, Delegate<float> onUpdate = {});
// The same in its parent's space.
Tween DoLocalCubicBezier(GameObject& target, std::span<const Vec3> path, float duration, Delegate<float> onUpdate = {});

}  // namespace Quillmere::Scripts::Util::BezierUtil
