// Meshes, their light and their shadows, as they reach the pixels.

#include "Engine/Host/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/ShadowVolume.h"
#include "Support/Support.h"

namespace Engine {
namespace {

// A red floor seen from above, ten pixels to a unit, under a small roof. The light slants 45 degrees towards +x.
class Meshes : public testing::Test {
protected:
    // The floor's quad is two triangles sharing the diagonal from corner 0 to corner 2. Components
    // are registered before the first template, which names them.
    Meshes() {
        Screen::Set({.width = 100, .height = 100});
        RegisterRenderComponents();
        MeshData square{.indices = {0, 1, 2, 0, 2, 3}, .drawnIndices = 6};
        for (const Vec3 corner : {Vec3(-1, 0, -1), {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}) {
            square.vertices.push_back({.position = corner, .normal = {0, 127, 0}, .color = {255, 0, 0}});
        }
        Testing::WriteAsset("Square.mesh", square.Serialize());
        Testing::Instantiate(R"({"position": [0, 20, 0], "rotation": [90, 0, 0],
                                 "Camera": {"main": true, "orthographicSize": 5}})");
        // The roof hangs two units above the floor, so the slanting sun puts its shadow two units
        // towards +x: about 1.4 to 2.6 in x and -0.6 to 0.6 in z. Its negative x scale mirrors it.
        _stage = Testing::Instantiate(R"({"ShadowVolume": {"light": "Sun", "radius": 6}, "children": {
            "Sun": {"rotation": [45, 90, 0], "Light": {"intensity": 0.5}},
            "Floor": {"scale": 4, "MeshRenderer": {"mesh": "Square"}},
            "Roof": {"position": [0, 2, 0], "scale": [-0.6, 1, 0.6], "MeshRenderer": {"mesh": "Square"}}}})");
        Ambient::Current().sky = Color::Hex(0x666666);
    }

    // Draws a new frame on each call, so a change made between two calls is seen, and keeps that
    // frame's statistics. Rows run against z: At(2, 0) reads pixel (70, 50).
    Color At(float x, float z) {
        _drawn = Graphics::DrawFrame({0, 0, 100, 100});
        return Graphics::ReadPixels({0, 0, 100, 100}).At(50 + 10 * x, 50 - 10 * z);
    }
    // The limit lies between the 0.4 that the sky alone gives and the 0.77 of the lit floor.
    bool IsShaded(float x, float z) { return At(x, z).r < 0.45f; }

    // Members are built before the constructor's body, so the window exists before anything there
    // needs it.
    Window _window{{.size = WindowSize(100, 100), .offscreen = true}};
    Ref<GameObject> _stage;
    Graphics::Statistics _drawn;
};

TEST_F(Meshes, AreLitByTheKeyLightAndGreyedByAMaterial) {
    EXPECT_NEAR(At(-3, 0).r, 0.77f, 0.02f);
    EXPECT_NEAR(At(-3, 0).g, 0, 0.02f);
    _stage->Child("Sun").Require<Light>().SetEnabled(false);
    // Without the sun only the ambient sky is left: 0x66 is 102 of 255, or 0.4.
    EXPECT_NEAR(At(-3, 0).r, 0.4f, 0.02f);

    // The roof is a mirror image, and must not be culled for it.
    _stage->Child("Roof").Require<MeshRenderer>().material = Assets::Load<Material>("materials/Unbuilt");
    // The roof covers the floor's centre from above. Were it culled, the red floor would show
    // here, with hardly any green.
    EXPECT_GT(At(0, 0).g, 0.2f);
    EXPECT_NEAR(At(0, 0).r, At(0, 0).g, 0.02f);

    // The floor now spans 6 to 14, outside the camera's -5 to 5. The call to At only draws the
    // frame that fills the statistics.
    _stage->transform.localPosition.x = 10;
    At(0, 0);
    EXPECT_EQ(_drawn.triangles, 0);
}

TEST_F(Meshes, ShadowsFollowWhatMovesAndGoWithIt) {
    GameObject& roof = _stage->Child("Roof");
    EXPECT_TRUE(IsShaded(2, 0));
    for (const float z : {2.f, -2.f}) {
        // The sun slants along x alone, so the shadow shifts by the roof's own z. The old place
        // must be lit again.
        const float before = std::exchange(roof.transform.localPosition.z, z);
        EXPECT_TRUE(IsShaded(2, z));
        EXPECT_FALSE(IsShaded(2, before));
    }

    auto& shadows = _stage->Require<ShadowVolume>();
    // These calls use up whatever the moves above left to do, so the answer after the turn is
    // about the turn alone.
    for (int frame = 0; frame < 1000; ++frame) shadows.Refresh();
    _stage->transform.localRotation = FromEuler({0, 90, 0});
    EXPECT_FALSE(shadows.Refresh()) << "turning the whole stage needs no new shadows";
    // The roof was left at z -2 with its shadow at (2, -2), which the quarter turn carries to (-2,
    // -2).
    EXPECT_TRUE(IsShaded(-2, -2));

    roof.SetActive(false);
    EXPECT_FALSE(IsShaded(-2, -2));
}

}  // namespace
}  // namespace Engine
