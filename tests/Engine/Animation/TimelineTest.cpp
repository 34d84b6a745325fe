/*
 * Plays a timeline of two seconds twice, with three outputs bound by index: a state on the
 * figure's animator, a clip that moves the root, and a signal at the end. Each run is paused
 * halfway, resumed and left to finish, and the reaction to the signal resets everything for the
 * next run.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using Testing::RunSeconds;

TEST(Timeline, MovesPausesAndSignalsOnceForEachRun) {
    RegisterAnimationComponents();
    Testing::WriteAsset("Walk.json", R"({"length": 2, "outputs": [
        {"state": "Walk"}, {"clip": {"tracks": {"position.x": [[0, 0], [2, 4]]}}}, {"signals": [[2, "End"]]}]})");
    GameObject& root = Testing::Instantiate(R"({"TimelinePlayer": {}, "Animator": {}, "children": {"Figure": {
        "SignalReceiver": {}, "Animator": {"states": {"Idle": {"length": 1}, "Walk": {"length": 1, "loop": true}}}}}})");
    auto& player = root.Require<TimelinePlayer>();
    auto& animator = root.Child("Figure").Require<Animator>();
    auto& receiver = root.Child("Figure").Require<SignalReceiver>();
    player.Bind(0, animator);
    player.Bind(1, root.Require<Animator>());
    player.Bind(2, receiver);
    player.SetTimeline(Assets::Load<Timeline>("Walk"));
    int ends = 0;
    // Stops and rewinds the player from inside its own signal. Evaluate then poses the root at the
    // start, where x is 0, and Rebind returns the figure to Idle.
    receiver.AddReaction("End", [&] {
        ++ends;
        player.Stop();
        player.Evaluate();
        animator.Rebind();
    });

    for (int run = 1; run <= 2; ++run) {
        player.Play();
        RunSeconds(1);
        player.Pause();
        // While paused, the player must leave the animator free to play something else.
        animator.Play("Idle");
        RunSeconds(3);
        // The root moves 2 units a second, about 0.033 a frame, so the tolerance covers one frame.
        EXPECT_NEAR(root.transform.localPosition.x, 2, 0.05f);
        EXPECT_EQ(animator.CurrentState().name, "Idle");

        player.Play();
        RunSeconds(0.5);
        EXPECT_EQ(animator.CurrentState().name, "Walk");
        RunSeconds(3);
        EXPECT_EQ(ends, run);
        EXPECT_EQ(root.transform.localPosition.x, 0);
        EXPECT_EQ(animator.CurrentState().name, "Idle");
    }
}

}  // namespace
}  // namespace Engine
