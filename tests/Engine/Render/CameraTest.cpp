/*
 * Checks that the camera's conversions between world, screen and clip space agree with each other,
 * and that lookups of cameras keep up with the scene. The first test starts from one value worked
 * out by hand and then goes round in circles from a tilted camera.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/QuadBatch.h"
#include "Support/Support.h"

namespace Engine {
namespace {

TEST(Camera, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().localPosition = {0, 0, -10};
    // The default screen is 1080 by 1920 with 100 pixels to a unit: 540 + 540 across, 960 - 480
    // up, and a depth of 2 + 10 from the camera.
    EXPECT_LT(glm::distance(camera.WorldToScreen({5.4f, -4.8f, 2}), Vec3(1080, 480, 12)), 0.01f);

    camera.GetTransform().localPosition = {3, 6, -9};
    camera.GetTransform().localRotation = FromEuler({30, -20, 5});
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        const Vec3 world(1, 2, 0.5f);
        const Vec3 screen = camera.WorldToScreen(world);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-3f);

        const Ray ray = camera.ScreenRay(screen);
        // Walks along the ray by the distance to the point, which ends there only if the direction
        // has length one.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);

        const Vec4 clip = View::Of(camera).viewProjection * Vec4(world, 1);
        // Clip space runs from -1 to 1, so adding 1 and scaling by half the screen gives pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) * Vec2(540, 960), Vec2(screen)), 0.01f);
    }
}

TEST(Camera, MainAndOverlaysFollowTheScene) {
    RegisterRenderComponents();
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& rig = Testing::Instantiate(R"({
        "Camera": {"main": true, "overlays": ["UI"]}, "children": {"UI": {"Camera": {"layers": ["UI"]}}}})");
    ASSERT_EQ(Camera::Main(), rig.GetComponent<Camera>());
    EXPECT_EQ(Camera::Main()->FindOverlay("UI"), rig.Child("UI").GetComponent<Camera>());
    EXPECT_EQ(Camera::Main()->FindOverlay("VFX"), nullptr);

    rig.Child("UI").DestroyImmediate();
    // The list still names the destroyed overlay, so the lookup must skip it.
    EXPECT_EQ(Camera::Main()->FindOverlay("UI"), nullptr);
    rig.DestroyImmediate();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
