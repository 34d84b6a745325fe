/*
 * Computes points on quadratic and cubic Bezier curves and runs tweens that move an object along a
 * cubic one. Both flights go through Fly, which differs only in the start point and in the
 * function that writes the world or the local position. A path holds its end first, the order
 * GetRandomPoint returns, whereas GetCubicBezier takes the end last.
 */
#include "Scripts/Util/BezierUtil.h"

#include "Engine/Core/Random.h"

namespace Quillmere::Scripts::Util::BezierUtil {

namespace {

template <class Place>
Tween Fly(GameObject& target, Vec3 start, std::span<const Vec3> path, float duration, Delegate<float> onUpdate,
          Place place) {
    if (path.size() != 3) throw std::invalid_argument("Bezier array's length must be 3.");
    // The points are copied out of the span, whose array may be gone by the time the tween runs.
    // The target is held by reference and must outlive the updates.
    const auto update = [=, &target, end = path[0], control1 = path[1], control2 = path[2]](float ratio) {
        place(target.transform, GetCubicBezier(start, control1, control2, end, ratio));
        onUpdate(ratio);
    };
    return Tweens::Value(0, 1, duration, update).SetTarget(target);
}

}  // namespace

Vec3 GetQuoteBezier(Vec3 start, Vec3 middle, Vec3 end, float ratio) {
    const float t = ratio, u = 1 - ratio;
    return u * u * start + 2 * t * u * middle + t * t * end;
}

// The weights add up to 1; at ratio 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vec3 GetCubicBezier(Vec3 start, Vec3 control1, Vec3 control2, Vec3 end, float ratio) {
    const float t = ratio, u = 1 - ratio;
    return u * u * u * start + 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

std::array<Vec3, 3> GetRandomPoint(Vec3 start, Vec3 end) {
    // A random value of 0.75 shifts both control points by +1 along x, which moves the curve's
    // middle by 0.75.
    const Vec3 control = (start + end) / 2.f + Vec3((Random::Value() - 0.5f) * 4, 0, 0);
    return {end, control, control};
}

Tween DoCubicBezier(GameObject& target, std::span<const Vec3> path, float duration, Delegate<float> onUpdate) {
    return Fly(target, target.transform.Position(), path, duration, std::move(onUpdate),
               [](Transform& pose, Vec3 point) { pose.SetPosition(point); });
}

Tween DoLocalCubicBezier(GameObject& target, std::span<const Vec3> path, float duration, Delegate<float> onUpdate) {
    return Fly(target, target.transform.localPosition, path, duration, std::move(onUpdate),
               [](Transform& pose, Vec3 point) { pose.localPosition = point; });
}

}  // namespace Quillmere::Scripts::Util::BezierUtil
