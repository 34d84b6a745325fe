/*
 * Checks the Animator on objects built from small pieces of JSON. Make builds a fresh object with
 * a Listener, a child named arm and an Animator holding the state data of the test, and keeps
 * references to them in the fixture. A test then plays states or sets triggers, lets frames pass,
 * and reads the pose from the transforms and the raised events from Listener::heard. The expected
 * numbers count on 60 frames to a second.
 */
#include "Engine/Animation/Animator.h"
#include "Support/Support.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RunFrames;
using Testing::RunSeconds;

namespace {

// Notes the number of each event it hears, then runs the action in then, which lets a test act
// from inside the event. The color property gives tracks something to drive outside the transform.
struct Listener : Component {
    void Expose(Bindings& bindings) override {
        bindings.IntHandler("Hear", [this](int number) {
            heard.push_back(number);
            then();
        });
        bindings.Property("color", color);
    }

    std::vector<int> heard;
    Action then;
    Color color;
};

struct AnimatorTest : testing::Test {
    AnimatorTest() {
        RegisterAnimationComponents();
        RegisterComponent<Listener>("Listener");
    }

    void Make(const std::string& fields) {
        object = Testing::Instantiate(R"({"Listener": {}, "children": {"arm": {"position": [0, 7]}}, "Animator": {)" +
                                      fields + "}}");
        animator = object->Require<Animator>();
        listener = object->Require<Listener>();
    }
    Vec3& Position() const { return object->transform.localPosition; }

    Ref<GameObject> object;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, TracksDriveOnlyWhatTheyName) {
    Make(R"("states": {"Only": {"tracks": {
        "scale": [[0, 1], [1, 5, "InQuad"]], "color.a": [[0, 1], [1, 0]],
        "arm:position.x": [[0.25, 2], [0.75, 4]], "arm:active": [[0, true], [0.9, false]]}}})");
    GameObject& arm = object->Child("arm");
    RunFrames();
    arm.transform.localPosition.y = 9;
    // The first key lies at 0.25 seconds, and its value already holds before that time.
    EXPECT_EQ(arm.transform.localPosition.x, 2);
    RunFrames(29);
    // At 0.5 seconds InQuad has covered a quarter of the way from 1 to 5, which gives 2. The arm
    // is halfway between its keys at 2 and 4, and its y stays at the 9 set by hand.
    EXPECT_NEAR(object->transform.localScale.y, 2, 1e-3);
    EXPECT_NEAR(listener->color.a, 0.5f, 1e-3);
    EXPECT_EQ(listener->color.r, 1);
    EXPECT_NEAR(arm.transform.localPosition.x, 3, 1e-3);
    EXPECT_EQ(arm.transform.localPosition.y, 9);
    EXPECT_TRUE(arm.IsActive());
    RunSeconds(1);
    EXPECT_EQ(object->transform.localScale, Vec3(5));
    EXPECT_FALSE(arm.IsActive());
    // The state is 1 second long and does not loop, so after 1.5 seconds the pose holds its last
    // keys while the normalized time runs on.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-3);
}

TEST_F(AnimatorTest, EveryEventIsRaisedOnceALapAtAnySpeed) {
    // The events are listed out of order but must be heard by time. The last one, at 0.5, sets the
    // length of a lap.
    Make(
        R"("speed": 0, "states": {"Rotate": {"loop": true, "events": [[0, "Hear", 1], [0.5, "Hear", 3], [0.25, "Hear", 2]]}})");
    RunFrames(5);
    EXPECT_THAT(listener->heard, IsEmpty());
    for (const int frames : {60, 20, 1}) {
        listener->heard.clear();
        // Speed makes up for the number of frames, so each round plays one second: two full laps
        // and the event at 0 of the third. With one frame, all seven events fall into it.
        animator->speed = 60.f / frames;
        animator->Play("Rotate");
        RunFrames(frames);
        EXPECT_THAT(listener->heard, ElementsAre(1, 2, 3, 1, 2, 3, 1)) << frames;
    }
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
    Make(R"("states": {
        "Idle": {"on": {"In": "In"}},
        "In": {"tracks": {"position.x": [[0, 1], [0.5, 2]]}, "events": [[0.5, "Hear", 1]], "on": {"Out": {"to": "Out", "exitTime": 1}}},
        "Out": {"length": 0.5, "next": "Idle"}},
        "on": {"Abort": "Idle"})");
    // Idle has no transition for Out, so this trigger stays pending until In can take it.
    animator->SetTrigger("Out");
    RunFrames(3);
    animator->SetTrigger("In");
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    // In lasts 0.5 seconds, so frame 30 reaches its end and raises the event. Its exitTime of 1
    // holds Out back until then, and the next frame takes it.
    RunFrames(30);
    EXPECT_EQ(Position().x, 2);
    EXPECT_THAT(listener->heard, ElementsAre(1));
    RunFrames();
    EXPECT_EQ(animator->CurrentState().name, "Out");
    // Out has no track for the position, so x returns to its value from before the animation.
    EXPECT_EQ(Position().x, 0) << "back at rest";
    Position().x = 8;
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(Position().x, 8) << "and then left alone";

    animator->Play("In");
    // Abort is declared outside the states, so it works from In, which does not list it.
    animator->SetTrigger("Abort");
    RunFrames();
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromThePoseItInterrupts) {
    Make(R"("fade": 1, "on": {"A": "A", "B": "B"}, "states": {
        "A": {"tracks": {"position.x": [[0, 8]], "rotation.z": [[0, 350]]}},
        "B": {"tracks": {"position.y": [[0, 4]], "rotation.z": [[0, 10]]}}})");
    RunFrames();
    animator->SetTrigger("B");
    RunSeconds(0.5);
    // Halfway through the fade, x has fallen from 8 to 4 and y has risen from 0 to 2. The rotation
    // goes from 350 to 10 degrees the short way and stands at 0.
    EXPECT_NEAR(glm::distance(Position(), {4, 2, 0}), 0, 1e-3);
    EXPECT_NEAR((object->transform.localRotation * Vec3(1, 0, 0)).x, 1, 1e-4);
    animator->SetTrigger("A");
    RunSeconds(0.5);
    // The new fade starts from the blended pose (4, 2), not from B's own, so halfway to (8, 0)
    // lies (6, 1).
    EXPECT_NEAR(glm::distance(Position(), {6, 1, 0}), 0, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(Position(), Vec3(8, 0, 0));
}

TEST_F(AnimatorTest, DisablingFreezesWhileRebindAndDeactivationStartOver) {
    Make(R"("on": {"Go": "Go"}, "states": {"Idle": {}, "Go": {"tracks": {"position.x": [[0, 0], [1, 4]]}}})");
    animator->Play("Go", 0.25f);
    animator->SetEnabled(false);
    RunSeconds(1);
    animator->SetEnabled(true);
    RunSeconds(0.25);
    // The disabled second does not count: 0.25 and 0.25 make 0.5, halfway from 0 to 4.
    EXPECT_NEAR(Position().x, 2, 1e-3);

    animator->SetTrigger("Go");
    // Rebind also drops the pending trigger, or the next frame would enter Go.
    animator->Rebind();
    RunFrames(2);
    EXPECT_EQ(Position().x, 0);
    EXPECT_EQ(animator->CurrentState().name, "Idle");

    animator->Play("Go");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

TEST_F(AnimatorTest, AnEventMayRebindOrDestroyItsAnimator) {
    Make(R"("states": {"Idle": {}, "Go": {"events": [[0, "Hear", 1], [0, "Hear", 2]]}})");
    // Rebind has to come first, because the second reaction destroys the object that both rounds
    // use.
    for (const Action& reaction : {Action([&] { animator->Rebind(); }), Action([&] { object->DestroyImmediate(); })}) {
        int calls = 0;
        listener->then = [&] {
            ++calls;
            reaction();
        };
        animator->Play("Go");
        RunFrames(3);
        // Both events lie at time 0, but the reaction to the first one must keep the second from
        // being raised.
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimatorTest, MistakesInTheDataAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"next": "Nowhere"})", "no such state"},
        {R"({"tracks": {"scale": []}})", "needs a key"},
        {R"({"tracks": {"scale": [[1, 1], [0.5, 2]]}})", "order of time"},
        {R"({"tracks": {"scale.q": [[0, 1]]}})", "after the dot"},
        {R"({"tracks": {"scale": [[0, [1, 2, 3, 4, 5]]]}})", "two to four"},
        {R"({"length": 1, "events": [[2, "Hear"]]})", "past the end"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { Make(R"("states": {"A": )" + mistake.first + "}"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(mistake.second)));
    }

    const Testing::LogCapture log;
    // These mistakes are logged instead of thrown. A lap lasts 0.1 seconds, so the unheard event
    // comes round many times in the second and is still reported once.
    Make(R"("states": {"A": {"loop": true, "tracks": {"leg:scale": [[0, 1]]}, "events": [[0.1, "Shout"]]}})");
    RunSeconds(1);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("leg:scale"), HasSubstr("Shout")));
}

}  // namespace
