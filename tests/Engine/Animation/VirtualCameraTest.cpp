/*
 * Drives a camera by raising the priorities of three shots and then reads its position, field of
 * view and activation events. A helper sets one priority, lets time run and returns the x of the
 * eye. Each step goes on from the state the step before left, so the order of the expectations
 * matters.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Support/Support.h"

namespace Engine {
namespace {

TEST(VirtualCamera, TheHighestPriorityGoesLiveByTheBlendThatNamesMost) {
    RegisterRenderComponents();
    RegisterAnimationComponents();
    // A blend that starts from A takes no time and so cuts. The entry without names serves the
    // rest with a linear second.
    Testing::WriteAsset("Blends.json",
                        R"({"customBlends": [{"time": 1, "ease": "Linear"}, {"from": "A", "time": 0}]})");
    GameObject& rig = Testing::Instantiate(R"({"children": {
        "Eye": {"Camera": {}, "CameraBlender": {"settings": "Blends"}},
        "A": {"VirtualCamera": {}},
        "B": {"position": [10, 0, 0], "VirtualCamera": {}},
        "C": {"position": [20, 0, 0], "VirtualCamera": {"fieldOfView": 50}}}})");
    GameObject& eye = rig.Child("Eye");
    std::string activated;
    eye.Require<CameraBlender>().OnCameraActivated +=
        [&](VirtualCamera*, VirtualCamera* to) { activated += to->Owner().name; };
    const auto prioritise = [&](const char* shot, int priority, double seconds) {
        rig.Child(shot).Require<VirtualCamera>().priority = priority;
        Testing::RunSeconds(seconds);
        return eye.transform.Position().x;
    };

    EXPECT_EQ(prioritise("B", 10, 0.1), 0);
    EXPECT_EQ(prioritise("B", 20, 0.1), 10);
    EXPECT_EQ(prioritise("A", 20, 0.1), 10) << "a tie leaves the live shot";
    // Halfway from B at 10 to C at 20.
    EXPECT_NEAR(prioritise("C", 30, 0.5), 15, 0.2f);
    EXPECT_NEAR(eye.Require<Camera>().fieldOfView, 40, 0.4f);
    // The blend starts at the 15 reached so far, so half the way to B at 10 gives 12.5. Starting
    // from C itself would give 15.
    EXPECT_NEAR(prioritise("B", 40, 0.5), 12.5f, 0.2f) << "an interrupted blend goes on from where it was";
    EXPECT_EQ(activated, "ABCB");
}

}  // namespace
}  // namespace Engine
