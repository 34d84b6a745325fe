/*
 * Switches the home shots by priority and fits the lens to the screen. HomeCamera::ChangeTo only
 * sets priorities; the blender's activation event then runs CameraChangeStart, which holds the
 * cutting flag for one blend time. HomeCamFov works on its own, from the screen's aspect.
 */
#include "Scripts/Logic/GameHome/HomeCamera.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Screen.h"
#include "Engine/Scene/Input.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::GameHome {

void HomeCamera::Read(Field fields) {
    fields.Require("virtualCameras", virtualCameras);
    fields.Require("blendSetting", blendSetting);
    fields.Blame([this] {
        // CameraChangeStart takes front() of this list, which is undefined on an empty one.
        if (blendSetting->customBlends.empty()) throw std::invalid_argument("blendSetting needs a custom blend");
    });
}

void HomeCamera::Start() {
    auto& blender = ScreenController::ActiveMainCamera()->Owner().Require<CameraBlender>();
    blender.OnCameraActivated += {this, &HomeCamera::CameraChangeStart};
    LogUtils::ApplicationLog("check multi touch enable is " + Strings::ToText(Input::IsMultiTouch()));
}

bool HomeCamera::ChangeTo(int index, bool /*unlock*/) {
    if (_cutting) {
        LogUtils::SceneModelLog(fmt::format("尝试切换机位 {} 失败，仍在变换中", index));
        return false;
    }
    for (int i = 0; i < std::ssize(virtualCameras); ++i) virtualCameras[i]->priority = i == index ? 20 : 10;
    _activeIndex = index;
    return true;
}

Task<> HomeCamera::CameraChangeStart(VirtualCamera*, VirtualCamera*) {
    // The count goes 2, 1, 0 over the first two activations, so the third is the first to raise
    // events.
    if (_callOnInit > 0) {
        --_callOnInit;
        co_return;
    }
    _cutting = true;
    OnCameraChangeStart();
    co_await Delay(blendSetting->customBlends.front().time, DestroyToken());
    // Cleared before the event, so a listener may call ChangeTo at once.
    _cutting = false;
    OnCameraChangeEnd();
}

void HomeCamFov::Read(Field fields) {
    fields("fov916", fov916);
    fields("fov922", fov922);
    fields("isVirtual", isVirtual);
}

void HomeCamFov::Start() {
    CalFov();
    Screen::OnChanged() += {this, &HomeCamFov::CalFov};
}

void HomeCamFov::CalFov() {
    const Vec2 screen = Screen::Get().Size();
    // With the default angles, 9:18 gives 0.5, a blend of (0.5 - 0.409) / 0.409 = 0.22 and about
    // 36.2 degrees.
    const float aspect = screen.x / screen.y;
    // The blend does not reach fov916, so the angle steps at 9:16.
    const float fov =
        aspect >= Radio916 ? fov916 : std::lerp(fov922, fov916, std::max(aspect - Radio922, 0.f) / Radio922);
    (isVirtual ? Owner().Require<VirtualCamera>().fieldOfView : Owner().Require<Camera>().fieldOfView) = fov;
}

}  // namespace Quillmere::Scripts::Logic::GameHome
