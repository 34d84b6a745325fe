/*
 * Lets virtual cameras compete to drive a real one. Enabled shots list themselves in a shared
 * registry; in LateUpdate the blender picks one by priority, and Activate stores the camera's
 * present pose as the start of a blend when the choice changes. Each frame then mixes from that
 * stored pose to the chosen shot's current one.
 */
#include "Engine/Animation/VirtualCamera.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

std::vector<VirtualCamera*>& Running() {
    static auto& cameras = *new std::vector<VirtualCamera*>;
    return cameras;
}

}  // namespace

void VirtualCamera::Read(Field fields) {
    fields("priority", priority);
    fields("fieldOfView", fieldOfView);
}

void VirtualCamera::OnEnable() {
    Running().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Running(), this);
}

void BlendSettings::Blend::Read(Field fields) {
    fields("from", from);
    fields("to", to);
    fields.Require("time", time);
    fields("ease", ease);
}

void BlendSettings::Read(Field fields) {
    fields("customBlends", customBlends);
}

BlendSettings::Blend BlendSettings::Between(std::string_view from, std::string_view to) const {
    Blend best;
    // Below 0, so that a blend that names neither side can still be chosen. From "Start", a blend
    // with only that name (1) beats an earlier one with none (0).
    int mostNamed = -1;
    for (const Blend& blend : customBlends) {
        const bool fits = (blend.from.empty() || blend.from == from) && (blend.to.empty() || blend.to == to);
        const int named = !blend.from.empty() + !blend.to.empty();
        if (!fits || named <= mostNamed) continue;
        best = blend;
        mostNamed = named;
    }
    return best;
}

void CameraBlender::Read(Field fields) {
    fields("settings", settings);
}

void CameraBlender::LateUpdate() {
    // A live shot that was disabled must drop out here, or its priority would keep lower shots
    // from taking over.
    VirtualCamera* best = _live && _live->IsActiveAndEnabled() ? _live.Get() : nullptr;
    for (VirtualCamera* candidate : Running()) {
        if (!best || candidate->priority > best->priority) best = candidate;
    }
    if (!best) return;
    if (best != _live.Get()) Activate(*best);

    _elapsed += Time::Delta();
    // IsBlending is false for a blend time of 0, which also keeps that 0 out of the division. With
    // a time of 0.8, 0.2 s elapsed gives 0.25 before easing.
    const float progress = IsBlending() ? Evaluate(_blend.ease, _elapsed / _blend.time) : 1;
    GetTransform().SetPosition(glm::mix(_from.position, best->GetTransform().Position(), progress));
    GetTransform().SetRotation(glm::slerp(_from.rotation, best->GetTransform().Rotation(), progress));
    Owner().Require<Camera>().fieldOfView = glm::mix(_from.fieldOfView, best->fieldOfView, progress);
}

void CameraBlender::Activate(VirtualCamera& next) {
    VirtualCamera* previous = std::exchange(_live, next).Get();
    // From where the camera is, which may be in the middle of another blend.
    _from = {GetTransform().Position(), GetTransform().Rotation(), Owner().Require<Camera>().fieldOfView};
    _blend =
        previous && settings ? settings->Between(previous->Owner().name, next.Owner().name) : BlendSettings::Blend();
    // Reset before the event, so that its handlers see IsBlending answer for the new blend.
    _elapsed = 0;
    OnCameraActivated(previous, &next);
}

}  // namespace Engine
