// Lets pointers reach things in the world, as they reach the graphics of a canvas. Main thread only.
#pragma once

#include <optional>

#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

// A box in its object's space. It is hit only while it is enabled.
class BoxCollider final : public Component {
public:
    // How far along the ray the box begins; nothing for a miss.
    std::optional<float> Intersect(const Ray& ray) const;

    void Read(Field fields) override;

    Vec3 center{0};
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Offers the event system the colliders that the Camera on its object sees, nearest first, below every canvas.
class ColliderRaycaster final : public Component, public IRaycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Connection _registration;
};

}  // namespace Engine
