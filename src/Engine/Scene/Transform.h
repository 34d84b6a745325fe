// Where a scene object is: its pose relative to its parent, and from that in the world. Main thread only.
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class Transform {
public:
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    // The product of the scales up to the root, which is exact while no scaled parent has a rotated child.
    Vec3 WorldScale() const;

    Mat4 LocalMatrix() const;
    // Recomputed only when a pose on the way to the root has changed.
    const Mat4& WorldMatrix() const;

    Vec3 ToWorld(Vec3 localPoint) const;
    // An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class GameObject;

    const Transform* _parent = nullptr;

    // What the matrix was computed from. Stamps are unique, so a new parent is noticed like a moved one.
    struct Cache {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;
        Mat4 world{1};
    };
    mutable Cache _cache;
};

}  // namespace Engine
