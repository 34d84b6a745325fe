/*
 * Converts between the design's layout and the present screen, and finds the active scene's
 * cameras. ActualDimensions takes a fresh screen size on each call, and the playground and
 * pixel-scale functions build on it; the banner height goes through Dp2CanvasDimension and Dp2Px.
 * The UI and VFX cameras are looked up as overlays of the main one, so without a main camera both
 * are empty.
 */
#include "Scripts/Architecture/ScreenController.h"

#include <cmath>

#include "Engine/Core/Screen.h"
#include "Scripts/Util/LogUtils.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace Quillmere::Scripts::ScreenController {

namespace {

void LogScreen(const Dimensions& actual) {
    const Vec2 safe = Screen::Get().safeArea.Size();
    LogUtils::LayoutLog(
        fmt::format("screen init，\nscreen size is <{}, {}>\nsafe size is <{}, {}>\n"
                    "design ratio is {}\nactual ratio is {}\ncamera size is {}",
                    actual.ScreenWidth, actual.ScreenHeight, safe.x, safe.y, DesignDimensions.ScreenRatio(),
                    actual.ScreenRatio(), actual.CameraSize));
}

Ref<Camera> Overlay(std::string_view name) {
    const Ref<Camera> main = ActiveMainCamera();
    return main ? main->FindOverlay(name) : nullptr;
}

}  // namespace

Dimensions ActualDimensions() {
    const Vec2 size = Screen::Get().Size();
    Dimensions actual = DesignDimensions;
    actual.ScreenWidth = size.x;
    actual.ScreenHeight = size.y;
    // Keeps the visible width at the design's by changing the height: at 1080 by 2400, 9.6 *
    // 0.5625 * 2.222 gives 12, and half the width is 12 * 0.45 = 5.4 units, as in the design.
    actual.CameraSize *= DesignDimensions.ScreenRatio() * (size.y / size.x);
    // Static, so only the first call logs; later sizes go unlogged.
    [[maybe_unused]] static const bool logged = (LogScreen(actual), true);
    return actual;
}

float PlaygroundWidth() {
    return ActualDimensions().PlaygroundWidth / PixelsPerUnit;
}

float PlaygroundHeight() {
    return ActualDimensions().PlaygroundHeight / PixelsPerUnit;
}

float HorizontalPixelMulti() {
    return ActualDimensions().ScreenWidth / DesignDimensions.ScreenWidth;
}

float VerticalPixelMulti() {
    return ActualDimensions().ScreenHeight / DesignDimensions.ScreenHeight;
}

bool IsTablet() {
    return VeltraMediation::Core::OrbelleMediation::Instance().IsPadDevice();
}

float Density() {
    return Screen::Get().dpi / 160;
}

float GetBannerHeight() {
    return Dp2CanvasDimension(IsTablet() ? 100 : 60);
}

float Dp2CanvasDimension(float dp) {
    // Rounds to whole screen pixels before scaling: on a phone at 320 dpi and 1440 pixels wide, 60
    // dp is 120 screen pixels, then 120 / 1.333 = 90 design pixels.
    return Dp2Px(std::trunc(Density() * dp + 0.5f));
}

float Dp2Px(float pixels) {
    return pixels / (IsTablet() ? VerticalPixelMulti() : HorizontalPixelMulti());
}

Ref<Camera> ActiveMainCamera() {
    if (Camera* running = Camera::Main()) return running;
    // While a scene wakes, its camera may not be running yet.
    for (const auto& root : GameObject::Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->main && camera->IsEnabled()) return camera;
        }
    }
    return nullptr;
}

Ref<Camera> ActiveUICamera() {
    return Overlay("UI");
}

Ref<Camera> ActiveFxCamera() {
    return Overlay("VFX");
}

}  // namespace Quillmere::Scripts::ScreenController
