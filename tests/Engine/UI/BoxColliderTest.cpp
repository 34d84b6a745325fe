/*
 * Poses boxes before a camera and asks which object a tap at a screen point would reach. The
 * camera shows 100 units on 100 pixels, so screen points can be read as world x and y.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/BoxCollider.h"
#include "Engine/UI/UI.h"
#include "Support/Support.h"

namespace Engine {
namespace {

TEST(BoxCollider, TapsReachTheNearestEnabledBoxAsItIsPosed) {
    RegisterRenderComponents();
    RegisterUIComponents();
    Screen::Set({.width = 100, .height = 100});
    // Near's centre is turned from +x to +y, so it covers 48 to 52 in x and 45 to 95 in y. Far
    // covers 40 to 60 both ways. Behind lies behind the camera, and Shrunk is in front of Near but
    // has no size.
    GameObject& world = Testing::Instantiate(R"({"children": {
        "Eye": {"position": [50, 50, -50], "Camera": {"main": true, "orthographicSize": 50}, "ColliderRaycaster": {}},
        "Far": {"position": [50, 50, 20], "scale": 20, "BoxCollider": {}, "PointerTrigger": {}},
        "Near": {"position": [50, 50, 0], "rotation": [0, 0, 90],
                 "BoxCollider": {"center": [20, 0, 0], "size": [50, 4, 4]}, "PointerTrigger": {}},
        "Behind": {"position": [50, 50, -200], "BoxCollider": {"size": 100}, "PointerTrigger": {}},
        "Shrunk": {"position": [50, 50, -9], "scale": 0, "BoxCollider": {}, "PointerTrigger": {}}}})");
    const auto at = [](Vec2 point) {
        const GameObject* target = EventSystem::TapTargetAt(point);
        return target ? target->name : "";
    };
    EXPECT_EQ(at({50, 50}), "Near");
    EXPECT_EQ(at({50, 90}), "Near");
    EXPECT_EQ(at({58, 50}), "Far");
    EXPECT_EQ(at({70, 50}), "");
    world.Child("Near").Require<BoxCollider>().SetEnabled(false);
    EXPECT_EQ(at({50, 50}), "Far");
}

}  // namespace
}  // namespace Engine
