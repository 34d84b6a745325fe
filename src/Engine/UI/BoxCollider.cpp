/*
 * Finds the boxes in the world that lie under a screen point. Enabled colliders keep themselves in
 * one list, which ColliderRaycaster tests against a ray from its Camera and reports in order of
 * distance.
 */
#include "Engine/UI/BoxCollider.h"

#include <limits>
#include <map>

namespace Engine {
namespace {

std::vector<BoxCollider*>& Running() {
    static auto& colliders = *new std::vector<BoxCollider*>;
    return colliders;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& world = GetTransform().WorldMatrix();
    // An object flattened to nothing has no inverse, so it counts as a miss.
    if (glm::determinant(world) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    // The direction is not normalized again, so distances still count along the world ray and
    // compare between objects of different scale.
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center, direction = toLocal * Vec4(ray.direction, 0);

    // Starting at 0 drops boxes behind the ray and makes a ray that begins inside a box hit at 0.
    float enters = 0, leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // From 5 with direction -1 and half 0.5, middle is 5 and reach 0.5, so the ray is inside
        // from 4.5 to 5.5.
        const float middle = -origin[axis] / direction[axis], reach = half / std::abs(direction[axis]);
        enters = std::max(enters, middle - reach);
        leaves = std::min(leaves, middle + reach);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void BoxCollider::Read(Field fields) {
    fields("center", center);
    fields("size", size);
}

void BoxCollider::OnEnable() {
    Running().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Running(), this);
}

void ColliderRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    Camera& camera = Owner().Require<Camera>();
    const Ray ray = camera.ScreenRay(screenPoint);
    std::multimap<float, GameObject*> nearestFirst;
    for (const BoxCollider* collider : Running()) {
        if (!camera.Sees(collider->Owner().layer)) continue;
        if (const auto distance = collider->Intersect(ray)) nearestFirst.emplace(*distance, &collider->Owner());
    }
    for (const auto& [distance, object] : nearestFirst) hits.push_back({object, camera});
}

void ColliderRaycaster::OnEnable() {
    _registration = EventSystem::AddRaycaster(*this, EventSystem::Depth::BelowCanvases);
}

void ColliderRaycaster::OnDisable() {
    _registration = {};
}

}  // namespace Engine
