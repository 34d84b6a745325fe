/*
 * Converts poses between parent and world space by recursing towards the root. Points go through
 * WorldMatrix, which caches its result and uses stamps to notice changes above it, so the public
 * pose fields can be written directly.
 */
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {
// Incremented before use, so the first stamp is 1, and 0 can mean "never computed" or "no parent".
std::uint64_t lastStamp = 0;
}

Vec3 Transform::Position() const {
    return _parent ? _parent->ToWorld(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 position) {
    localPosition = _parent ? _parent->ToLocal(position) : position;
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so the parent's rotation times this
    // gives `rotation` again.
    localRotation = _parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * localScale : localScale;
}

Mat4 Transform::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    return matrix;
}

const Mat4& Transform::WorldMatrix() const {
    // Must come before the stamp is read, since this call may renew it.
    const Mat4* above = _parent ? &_parent->WorldMatrix() : nullptr;
    const std::uint64_t parentStamp = _parent ? _parent->_cache.stamp : 0;
    if (_cache.stamp == 0 || _cache.parentStamp != parentStamp || _cache.position != localPosition ||
        _cache.rotation != localRotation || _cache.scale != localScale) {
        _cache = {localPosition, localRotation, localScale,
                  parentStamp,   ++lastStamp,   above ? *above * LocalMatrix() : LocalMatrix()};
    }
    return _cache.world;
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    // Step by step rather than by the inverse matrix, which a flat object (z scaled to 0) does not have.
    Vec3 point =
        glm::conjugate(localRotation) * ((_parent ? _parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

}  // namespace Engine
