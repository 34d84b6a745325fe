/*
 * Checks easing curves, single tweens and sequences, mostly by moving one object along x. The
 * fixture makes the default ease linear, so expected positions can be worked out by hand from 60
 * frames to a second. Callbacks leave words in notes, which show their order and what was not
 * called. Wait turns a tween into a task, so that a test can see whether its waiter was resumed
 * normally or cancelled.
 */
#include "Engine/Animation/Tween.h"
#include "Support/Support.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;
using Testing::RunSeconds;

namespace {

struct TweenTest : testing::Test {
    TweenTest() { Tweens::SetDefaultEase(Ease::Linear); }

    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }
    float& X() const { return object->transform.localPosition.x; }
    Tween MoveTo(float x, float seconds) const { return Tweens::LocalMoveX(*object, x, seconds); }

    Ref<GameObject> object = GameObject::Create("Thing");
    std::vector<std::string> notes;
};

Task<> Wait(Tween tween) {
    co_await tween;
}

TEST(Ease, CurvesAreUnbrokenAndHaveTheirKnownShapes) {
    for (const auto& [ease, name] : EnumEntries<Ease>()) {
        // Step jumps by design, so it has no place in a check for gaps.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 2000; ++i) {
            // Neighbouring points are 1/2000 apart, so 0.04 allows a slope of up to 80 and still
            // catches a real jump.
            ASSERT_NEAR(Evaluate(ease, i / 2000.f), Evaluate(ease, (i + 1) / 2000.f), 0.04f) << name << " at " << i;
        }
    }
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InSine, 0.5f, 0.2929f}, {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.42f, -0.1f},  {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, t, value] : points) EXPECT_NEAR(Evaluate(ease, t), value, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = MoveTo(0.3f, 0.1f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    RunFrames(29);
    EXPECT_THAT(notes, IsEmpty());
    // The object is moved while the delay still runs. Three frames into a move of six, x is
    // halfway from 100.3 to 0.3; a start read at creation would have given 0.15.
    X() = 100.3f;
    RunFrames(4);
    EXPECT_NEAR(X(), 50.3f, 1e-2);
    RunFrames(3);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsPausesAndRestarts) {
    const Tween tween = MoveTo(6, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
    RunSeconds(1.25);
    // The second lap runs backwards, so a quarter of it leaves x at three quarters of 6. After one
    // more second of play, the third lap is a quarter done, at 1.5.
    EXPECT_NEAR(X(), 4.5f, 1e-3);
    tween.Pause();
    RunSeconds(1);
    EXPECT_NEAR(X(), 4.5f, 1e-3);
    tween.Play();
    RunSeconds(1);
    EXPECT_NEAR(X(), 1.5f, 1e-3);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 3, 1e-3);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    std::vector<float> seen;
    const Action look = [&] { seen.push_back(X()); };
    Sequence()
        .AppendCallback(look)
        .Append(MoveTo(2, 0.02f))
        .Join(Tweens::Scale(*object, 3, 0.04f).OnComplete(Note("scaled")))
        .AppendCallback(look)
        .AppendInterval(0.01f)
        .Append(MoveTo(5, 0.02f).OnStart(Note("second move")))
        .AppendCallback(look)
        .OnComplete(Note("end"));
    // One frame now lasts about 0.167 seconds, longer than the 0.07 seconds of the whole sequence.
    // Each look must still see x as it stands at its own place in the order.
    Time::SetScale(10);
    RunFrames();
    EXPECT_THAT(seen, ElementsAre(0, 2, 5));
    EXPECT_THAT(notes, ElementsAre("scaled", "second move", "end"));
}

TEST_F(TweenTest, ALoopedSequenceRepeatsItsMovesAndCallbacks) {
    const Tween again =
        Sequence().Append(MoveTo(4, 0.5f)).Append(MoveTo(10, 0.5f)).AppendCallback(Note("lap")).SetLoops(3);
    RunSeconds(1.25);
    // A lap lasts one second and starts again from 0, so 0.25 seconds into the second lap x is
    // halfway to 4. Half a second later it is halfway from 4 to 10.
    EXPECT_NEAR(X(), 2, 1e-3);
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 7, 1e-3);
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap"));
    EXPECT_FALSE(again.IsActive());

    Sequence().Append(MoveTo(4, 0.5f)).Append(MoveTo(0, 0.5f)).SetLoops(2, LoopType::Yoyo);
    RunSeconds(1.25);
    // This sequence goes from 10 to 4 to 0 and then back. A quarter of a second into the way back,
    // x is halfway from 0 to 4, and the end is the starting 10.
    EXPECT_NEAR(X(), 2, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, KillingStopsWithoutCompletingAndResumesTheWaiter) {
    const Task<> waiter = Wait(MoveTo(6, 1).OnComplete(Note("end")));
    const Tween bystander = Tweens::Scale(GameObject::Create("Other"), 2, 1);
    RunSeconds(0.5);
    Tweens::Kill(*object);
    // The waiter resumes in the next frame and ends without an exception, unlike after the loss of
    // the target.
    EXPECT_FALSE(waiter.IsCompleted()) << "not from inside the call that kills";
    RunFrames();
    EXPECT_NO_THROW(waiter.Result());
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(bystander.IsPlaying());
}

TEST_F(TweenTest, ACallbackMayKillRestartOrThrow) {
    const Sequence killed;
    // Killing the sequence from its own callback drops the later callback, the move to 9 and the
    // completion.
    killed.AppendCallback([=] { killed.Kill(); })
        .AppendCallback(Note("never"))
        .Append(MoveTo(9, 0))
        .OnComplete(Note("never"));
    // The exception is logged as one error, and the sequence goes on to its next callback.
    Sequence().AppendCallback([] { throw std::runtime_error("oops"); }).AppendCallback(Note("after the throw"));
    int laps = 0;
    const Tween repeated = Tweens::Value(0, 1, 0.1f, {});
    repeated.OnComplete([&] {
        // Restarting from its own completion brings the tween back to life, here for two more
        // laps.
        if (++laps < 3) repeated.Restart();
    });
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("after the throw"));
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensAndCancelsTheirWaiters) {
    const Task<> waiters[] = {
        Wait(MoveTo(1, 5)),
        Wait(Sequence().AppendInterval(1).AppendCallback(Note("never")).Append(MoveTo(1, 1))),
        Wait(MoveTo(1, 0.5f).OnUpdate([this] { object->DestroyImmediate(); }).OnComplete(Note("never"))),
        Wait(Tweens::Scale(*object, 2, 1).SetLoops(Tween::Forever)),
    };
    RunSeconds(2);
    for (const Task<>& waiter : waiters) EXPECT_THROW(waiter.Result(), OperationCancelled);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(TweenTest, PunchesComeBackAndRotationsTakeTheShortWay) {
    X() = 1;
    float furthest = 0, nearest = 1;
    Tweens::PunchPosition(*object, {2, 0, 0}, 1, 4, 0).OnUpdate([&] {
        furthest = std::max(furthest, X());
        nearest = std::min(nearest, X());
    });
    object->transform.localRotation = FromEuler({0, 0, 350});
    Tweens::LocalRotate(*object, {0, 0, 10}, 1);
    RunSeconds(0.5);
    // Halfway from 350 to 10 degrees the short way is 0, where the x axis points along itself. The
    // long way would pass 180 and give -1.
    EXPECT_NEAR((object->transform.localRotation * Vec3(1, 0, 0)).x, 1, 1e-4);
    RunSeconds(0.5);
    // The punch of 2 starts from 1, so it peaks near 3. With a last argument of 0, it does not
    // swing below the start.
    EXPECT_NEAR(furthest, 3, 0.05f);
    EXPECT_EQ(nearest, 1);
    EXPECT_EQ(X(), 1);

    // A punch of no length must still complete for its waiter and leave x where it was.
    EXPECT_NO_THROW(Testing::Await(Wait(Tweens::PunchPosition(*object, {30, 0, 0}, 0))));
    EXPECT_EQ(X(), 1);
}

}  // namespace
