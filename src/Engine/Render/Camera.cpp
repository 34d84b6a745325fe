/*
 * Turns running cameras into matrices, view sizes and rays. Cameras join a shared list when
 * enabled and leave it when disabled, and the main one is picked from that list. ViewSize
 * underlies the projection and both screen conversions, so these agree as long as the lens and the
 * screen's size stay the same.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"

namespace Engine {
namespace {

std::vector<Camera*>& Running() {
    // Never destroyed, so a camera that is disabled during shutdown still finds the list.
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    // Searched from the back, because OnEnable appends.
    const auto found = std::find_if(Running().rbegin(), Running().rend(), [](Camera* camera) { return camera->main; });
    return found == Running().rend() ? nullptr : *found;
}

Camera* Camera::FindOverlay(std::string_view name) const {
    for (const Ref<Camera>& overlay : overlays) {
        if (overlay && overlay->Owner().name == name) return overlay.Get();
    }
    return nullptr;
}

bool Camera::Sees(Layer layer) const {
    return std::ranges::find(layers, layer) != layers.end();
}

Mat4 Camera::ViewMatrix() const {
    // The move to the origin applies first, then the inverse rotation. The object's scale is left
    // out.
    return glm::translate(glm::mat4_cast(glm::inverse(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = ViewSize(nearPlane) / 2.f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
}

Vec2 Camera::ViewSize(float distance) const {
    const Vec2 screen = Screen::Get().Size();
    // At 60 degrees and distance 10 the height is 2 * 10 * tan(30 degrees), about 11.5. An
    // orthographic size of 9.6 gives 19.2 at every distance.
    const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
    return {height * screen.x / screen.y, height};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 local = ViewMatrix() * Vec4(world, 1);
    const Vec2 seen = ViewSize(local.z);
    // In the plane of a perspective camera the view has no size, so the point goes to the centre
    // instead of being divided by zero.
    const Vec2 fromCentre = seen.y == 0 ? Vec2(0) : Vec2(local) / seen;
    return {(fromCentre + 0.5f) * Screen::Get().Size(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec3 local((Vec2(screen) / Screen::Get().Size() - 0.5f) * ViewSize(screen.z), screen.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenRay(Vec2 screen) const {
    // Two points under the same pixel give the direction for both projections. The planes must
    // differ, or there is no length to normalise.
    const Vec3 origin = ScreenToWorld({screen, nearPlane});
    return {origin, glm::normalize(ScreenToWorld({screen, farPlane}) - origin)};
}

void Camera::Read(Field fields) {
    fields("main", main);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("nearPlane", nearPlane);
    fields("farPlane", farPlane);
    fields("layers", layers);
    fields("background", background);
    fields("overlays", overlays);
}

void Camera::Expose(Bindings& bindings) {
    bindings.Property("orthographicSize", orthographicSize);
    bindings.Property("fieldOfView", fieldOfView);
    bindings.Property("background", background);
}

void Camera::OnEnable() {
    Running().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

}  // namespace Engine
