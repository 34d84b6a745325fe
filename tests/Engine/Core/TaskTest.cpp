/*
 * Tests coroutines in their various forms: tasks, waits, jobs on workers and stepped routines.
 * Small coroutines at the top of each group leave traces, counts or frame numbers, and the tests
 * then run frames by hand and compare. Frames come in fixed steps of a sixtieth of a second, which
 * is why exact frame counts can be expected.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/Workers.h"
#include "Engine/Scene/Component.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Starts at once and runs up to the await. If the task is already done, the letter is added before
// the call returns.
Task<> Append(Task<> after, std::string* trace, char letter) {
    co_await after;
    *trace += letter;
}

Task<> Fail(Task<> after, std::string message) {
    co_await after;
    throw std::runtime_error(message);
}

// Await runs frames until the task is done, so the difference is the number of frames it took.
int FramesUntil(const Task<>& task) {
    const auto start = Time::FrameCount();
    Await(task);
    return static_cast<int>(Time::FrameCount() - start);
}

TEST(Task, WaitersResumeInlineAndInOrderAndTheFirstOutcomeWins) {
    const CompletionSource<> source;
    std::string trace;
    Append(source.GetTask(), &trace, 'a');
    Append(source.GetTask(), &trace, 'b');
    // Its task is finished from the start, so '0' comes first although it was added last.
    Append(CompletedTask(), &trace, '0');

    EXPECT_TRUE(source.SetResult());
    // The source has its outcome already, so the second one is refused and changes nothing.
    EXPECT_FALSE(source.SetCancelled());
    EXPECT_EQ(trace, "0ab");
}

TEST(Task, OnlyAnUnobservedErrorIsLogged) {
    const LogCapture log;
    int hooked = 0;
    OnUnobservedError() += [&](std::exception_ptr) { ++hooked; };
    const CancellationSource cancelled;
    cancelled.Cancel();

    Fail(NextFrame(), "dropped");
    // A cancelled wait ends the coroutine too, but cancellation is no error worth logging.
    Fail(NextFrame(cancelled.Token()), "never reached");
    // Awaiting the task counts as observing its error, so this one is not logged.
    EXPECT_THROW(Await(Fail(NextFrame(), "seen")), std::runtime_error);

    EXPECT_THAT(log.Lines(), ElementsAre("dropped"));
    EXPECT_EQ(hooked, 1);
}

TEST(Task, AnAbandonedSourceCancelsItsWaiters) {
    // The source is a temporary and dies at the end of this line with no result set. The waiters
    // learn of it later, not within the destructor, as the next check shows.
    const Task<> task = CompletionSource<>().GetTask();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(Await(task), OperationCancelled);
}

TEST(Task, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst) {
    const Task<> slow = DelayFrames(5);
    const Task<> all = WhenAll(Fail(NextFrame(), "early"), slow);

    // The result is the index of the first task to finish: two frames beat five.
    EXPECT_EQ(Await(WhenAny(slow, DelayFrames(2))), 1u);
    EXPECT_FALSE(all.IsCompleted());
    // The error came in the first frame but is held back until the slow task has ended as well.
    EXPECT_THROW(Await(all), std::runtime_error);
    EXPECT_TRUE(slow.IsCompleted());
}

TEST(Wait, CountsFramesGameTimeOrRealTime) {
    // Even a delay of zero gives up the rest of the frame.
    EXPECT_EQ(FramesUntil(Delay(0)), 1);
    EXPECT_EQ(FramesUntil(Delay(0.5)), 30);
    EXPECT_EQ(FramesUntil(DelayFrames(3)), 3);

    // At half speed the same half second of game time takes twice the frames.
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesUntil(Delay(0.5)), 60);

    Application::SetPaused(true);
    const Task<> gameTime = Delay(0.1);
    // The pause stops game time only, so the real-time wait still ends after 30 frames while the
    // other makes no progress.
    EXPECT_EQ(FramesUntil(DelayRealtime(0.5)), 30);
    EXPECT_FALSE(gameTime.IsCompleted());
}

TEST(Wait, ATimeOutReachesLinkedTokensAndStopsThePolling) {
    const CancellationSource parent;
    const CancellationSource child(parent.Token());
    // Cancels the parent, yet the wait below listens to the child. A tenth of a second is six
    // frames, which leaves room for five polls.
    parent.CancelAfter(0.1);
    int polls = 0;

    EXPECT_THROW(Await(WaitUntil([&] { return ++polls < 0; }, child.Token())), OperationCancelled);
    // More frames after the time-out would raise the count if the polling still went on.
    RunFrames(5);

    EXPECT_EQ(polls, 5);
}

struct Flow : Component {
    Task<std::string> CloseAndGoOn() {
        // The flow destroys its own object first and reads its members three frames later.
        Owner().Destroy();
        co_await DelayFrames(3);
        co_return Owner().name + text;
    }
    std::string text = " is still readable after its destruction";
};

TEST(Task, AMemberCoroutineKeepsItsObjectsMemory) {
    const Ref<Flow> flow = GameObject::Create("panel").AddComponent<Flow>();
    // A weak pointer sees when the memory goes without holding it itself.
    const std::weak_ptr<Object> memory = flow->weak_from_this();
    const Task<> tied = Delay(10, flow->DestroyToken());
    const Task<std::string> task = flow->CloseAndGoOn();

    RunFrames(2);
    EXPECT_FALSE(flow);
    // The token of the destroyed object ended this wait long before its 10 seconds, and
    // cancellation counts as a fault.
    EXPECT_TRUE(tied.IsFaulted());
    EXPECT_EQ(Await(task), "panel is still readable after its destruction");
    // Once the coroutine has returned, nothing else keeps the object.
    EXPECT_TRUE(memory.expired());
}

// Notes the thread at each stop. Awaiting a job comes back to the main thread by itself, while
// after Switch the flow stays on the worker until it asks to return.
Task<std::string> Travel() {
    const auto place = [] { return SyncContext::IsMainThread() ? "main " : "worker "; };
    std::string trace = co_await Workers::Run(place);
    trace += place();
    co_await Workers::Switch();
    trace += place();
    co_await SwitchToMainThread();
    co_return trace + place();
}

TEST(Workers, AFlowGoesThereAndBackWithResultsAndErrors) {
    EXPECT_EQ(Await(Travel()), "worker main worker main ");
    EXPECT_THROW(Await(Workers::Run([] { throw IoError("full"); })), IoError);
}

Task<> WriteTwice(int* writes) {
    // The second job is handed in only after the first is done and the loop has resumed.
    for (int i = 0; i < 2; ++i) co_await Workers::Run([writes] { ++*writes; });
}

TEST(Workers, AFrameWaitsForALongJobThatEndsByItself) {
    const Task<int> slow = Workers::Run(
        [] {
            // Some thousand times longer than a frame's step takes here.
            volatile int counted = 0;
            while (counted < 2'000'000) counted = counted + 1;
            return 7;
        },
        Workers::Job::Long);
    // One frame is enough, because the frame waits for the long job instead of running on without
    // it.
    RunFrames(1);
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_EQ(slow.Result(), 7);
}

TEST(Workers, ShutdownFinishesChainedWorkAndStopsLongJobs) {
    const HangingLongJobs hanging;
    int writes = 0;
    // Held workers start no jobs, so the writes are still waiting when shutdown comes.
    Workers::Hold(true);
    WriteTwice(&writes);
    const Task<> blocked = Workers::Run(
        [] {
            while (!Workers::StopToken().IsCancelled()) std::this_thread::yield();
        },
        Workers::Job::Long);
    RunFrames(2);
    EXPECT_EQ(writes, 0);

    Workers::Shutdown();

    // Both writes are made, though the second did not exist yet when shutdown began. It must keep
    // going until finished work brings no more.
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(blocked.IsCompleted());
}

Routine Inner(std::vector<std::int64_t>* frames) {
    co_yield WaitForSeconds{0.1};
    frames->push_back(Time::FrameCount());
}

Routine Outer(std::vector<std::int64_t>* frames) {
    frames->push_back(Time::FrameCount());
    // A null waits for the next frame, and the end-of-frame wait then stays within that frame, so
    // the second number is 1.
    co_yield nullptr;
    co_yield WaitForEndOfFrame{};
    frames->push_back(Time::FrameCount());
    // Waits for the whole inner routine. Its tenth of a second is six frames, from 1 to 7.
    co_yield Inner(frames);
    co_yield WaitForCondition{[] { return Time::FrameCount() == 10; }};
    frames->push_back(Time::FrameCount());
    // An error ends the routine and is logged, and the frames after it run as usual.
    throw std::runtime_error("the end");
}

TEST(Routine, StepsAtOnceThenAsItsInstructionsSay) {
    const LogCapture log;
    std::vector<std::int64_t> frames;
    const RunningRoutine routine = RunningRoutine::Start(Outer(&frames));

    RunFrames(20);

    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 10));
    EXPECT_THAT(log.Lines(), ElementsAre("the end"));
    EXPECT_FALSE(routine.IsRunning());
}

Routine Count(int* steps, Action atSecondStep) {
    while (true) {
        // The action runs inside the step, so the owner may vanish while this coroutine is still
        // executing. It must first reach its yield before it can be taken down.
        if (++*steps == 2) atSecondStep();
        co_yield nullptr;
    }
}

TEST(Routine, EndsWithItsOwnerEvenFromInsideAStep) {
    auto& destroyed = GameObject::Create("destroyed").AddComponent<Flow>();
    auto& deactivated = GameObject::Create("deactivated").AddComponent<Flow>();
    int first = 0, second = 0;
    destroyed.StartRoutine(Count(&first, [&] { destroyed.Owner().DestroyImmediate(); }));
    deactivated.StartRoutine(Count(&second, [&] { deactivated.Owner().SetActive(false); }));

    RunFrames(5);

    // The first step is taken at the start and the second a frame later. The loops have no end of
    // their own, so a count that stays at 2 shows the owner stopped them.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Engine
