/*
 * Follows the screw character of the first diorama through its animation states. One plain test
 * pins the order in which the trigger sequence hands out gestures. The others open the home screen
 * through HomeTest, let the game run for a while and then read the state name and local position
 * from the live character.
 */
#include "Scripts/Logic/Home/HomeTest.h"
#include "Scripts/Util/CollectionUtil.h"

namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC {
namespace {

using testing::ElementsAre;
using enum Trigger;

struct Character : HomeTest {
    static ScrewCharacter& Screw() { return *Diorama(1).character; }
    static std::string_view State() { return Screw().animator->CurrentState().name; }
    static Vec3 Place() { return Screw().parent->transform.localPosition; }

    void WaitForState(std::string_view name) {
        game.WaitUntil([name] { return State() == name; }, name, 60);
    }
    // Aims 0.9 above the character's own origin. The screen point counts up from the bottom while
    // a tap counts down from the top, hence 960 - y, which holds for a screen 960 high.
    void Tap() {
        const Vec3 head = Camera::Main()->WorldToScreen(Screw().GetTransform().ToWorld({0, 0.9f, 0}));
        game.Tap({head.x, 960 - head.y});
    }
};

TEST(TriggerSequences, PlayInOrderThenShuffledBySeedAndSkipOneRepeat) {
    std::vector order{Kiss, Wave, Yawning};
    TriggerSequence sequence("", order);
    EXPECT_EQ(sequence.Next(Kiss), Wave);

    // Skipping the last entry starts round 2, whose first entry is taken whatever it is.
    CollectionUtil::Shuffle(order, 2);
    // The vector is shuffled in place with the round's number as seed, so round 3 below shuffles
    // the result of round 2 and not the first order.
    EXPECT_EQ(sequence.Next(Yawning), order[0]);
    EXPECT_EQ(sequence.Next({}), order[1]);
    EXPECT_EQ(sequence.Next({}), order[2]);
    CollectionUtil::Shuffle(order, 3);
    // Here the first entry equals the trigger to skip, so the second one is taken.
    EXPECT_EQ(sequence.Next(order[0]), order[1]);
}

TEST_F(Character, WavesThenIdlesThroughItsGesturesAndWalksBackToItsPlace) {
    Open({.built = 1});
    const Vec3 start = Place();
    std::vector<std::string_view> seen;
    std::string_view last;
    game.WaitUntil(
        [&] {
            if (State() != last && State() != "Idle") seen.push_back(State());
            // The exchange must come after the check above, which still needs the old state. It
            // yields the state of the previous poll, so the wait ends on the change from Walk to
            // Idle.
            return std::exchange(last, State()) == "Walk" && State() == "Idle";
        },
        "the end of the walk", 90);
    EXPECT_THAT(seen, ElementsAre("Wave", "Kiss", "Wave", "Yawning", "Scratch", "Look", "Walk"));
    EXPECT_NEAR(glm::distance(Place(), start), 0, 1e-3);
    game.WaitUntil([] { return State() != "Idle"; }, "a further gesture", 4);
}

TEST_F(Character, ATapInterruptsAGestureWithAWholeAnswerAndItsSound) {
    Open({.built = 1});
    ASSERT_EQ(State(), "Wave");
    Tap();
    game.Wait(0.3);
    Tap();  // Ignored.
    game.Wait(1.5);
    EXPECT_EQ(State(), "Kiss");
    EXPECT_EQ(Screw().audioSource->clip, Screw().kissClip);
    EXPECT_TRUE(Screw().kissEffectObj->IsActive());
}

TEST_F(Character, ATapOrAVisitElsewhereOnlyPausesTheWalk) {
    Open({.built = 1});
    WaitForState("Walk");
    game.Wait(1);
    Tap();
    const Vec3 stop = Place();
    game.Wait(0.9);
    EXPECT_THAT(State(), testing::AnyOf("Kiss", "Wave", "Yawning"));
    // Equal to the place read right after the tap, so the walk stops at once and not at the end of
    // a step.
    EXPECT_EQ(Place(), stop);

    // Left during the answer, it stays put until the diorama is back.
    game.Click(Home::Right);
    Home::WaitUntilIdle(game);
    EXPECT_EQ(Place(), stop);
    Loader().LastScene();
    game.Wait(1.2);
    EXPECT_EQ(State(), "Walk");
    EXPECT_GT(glm::distance(Place(), stop), 0.05f);
    // The two bounds show that the walk goes on from where it stopped, without a jump.
    EXPECT_LT(glm::distance(Place(), stop), 0.6f);
}

TEST_F(Character, ArrivesAliveAfterAVisitElsewhere) {
    Open();
    for (const auto arrow : {Home::Right, Home::Left}) {
        game.Click(arrow);
        Home::WaitUntilIdle(game);
    }
    Buy();
    EXPECT_EQ(State(), "Start");
    WaitForState("Idle");
    EXPECT_TRUE(Screw().startEffectObj->IsActive());
}

}  // namespace
}  // namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC
