// The screen as the game lays itself out on it, and the cameras of the active scene. Main thread only.
//
// The window can be resized, so the answers are for its present size; Screen::OnChanged says when to ask again.
#pragma once

#include "Engine/Render/Camera.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

struct Dimensions {
    constexpr float ScreenRatio() const { return ScreenWidth / ScreenHeight; }

    // In pixels.
    float ScreenWidth = 0;
    float ScreenHeight = 0;
    float PlaygroundWidth = 0;
    float PlaygroundHeight = 0;
    // Half the height that the camera sees, in world units.
    float CameraSize = 0;
};

namespace ScreenController {

inline constexpr float PixelsPerUnit = 100;
inline constexpr Dimensions DesignDimensions{1080, 1920, 1054, 1219, 9.6f};

// The scale that the playfield's layout chose for its items.
inline float PlaygroundScale = 1;

// Its camera size shows the design's width on any screen.
Dimensions ActualDimensions();
// In world units.
float PlaygroundWidth();
float PlaygroundHeight();
// Screen pixels to one design pixel.
float HorizontalPixelMulti();
float VerticalPixelMulti();

bool IsTablet();
// Pixels to one density-independent pixel.
float Density();

// These three give design pixels; Dp2Px takes screen pixels.
float GetBannerHeight();
float Dp2CanvasDimension(float dp);
float Dp2Px(float pixels);

// The main camera, and its overlays named "UI" and "VFX". Empty when the scene has none.
Ref<Camera> ActiveMainCamera();
Ref<Camera> ActiveUICamera();
Ref<Camera> ActiveFxCamera();

}  // namespace ScreenController

}  // namespace Quillmere::Scripts
