/*
 * Checks how work moves between threads and frames: posting to the main thread, operations that
 * can be awaited, routines, and the host object that relays engine events. Coroutines here start
 * at once and run up to their first real wait, so a finished task straight after the call means
 * nothing was queued. Work finished on another thread usually continues on the main one, which
 * happens when the test runs frames or awaits. That is why many tests check the state once before
 * RunFrames and once after.
 */
#include "Engine/Scene/SceneManager.h"
#include "Foundation/Async.Dispatcher/CoroutineExtensions.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "Foundation/Initializer/IContext.h"
#include "Foundation/Initializer/VeltraHandlerContext.h"
#include "Helpers.h"

using namespace Async::Dispatcher;
using namespace Engine;
using namespace Foundation::Initializer;
using namespace Testing;

namespace {

// Joins before returning, so the action may use the caller's locals and its effects are visible
// afterwards.
void OnAnotherThread(std::function<void()> action) {
    std::thread(std::move(action)).join();
}

// Takes the awaitable by value, which keeps it alive in the coroutine while suspended. The result
// tells where the code after the wait ran.
Task<bool> ResumesOnMainThread(auto awaitable) {
    co_await awaitable;
    co_return VeltraSyncContext::IsVeltraThread();
}

IContext& Context() {
    return IContext::VeltraContext::Instance();
}

// Leaves its progress in the caller's variable, which must outlive the routine. A routine stopped
// at a yield leaves the number it yielded; one that runs out leaves last + 1.
Routine CountTo(int last, int* seen) {
    for (*seen = 1; *seen <= last; ++*seen) co_yield *seen;
}

TEST(Dispatcher, RunsInlineOnTheMainThreadAndQueuesFromOthers) {
    VeltraSyncContext::Install();
    std::string order;
    Task<bool> hop;
    OnAnotherThread([&] {
        VeltraSyncContext::Post([&] { order += "queued "; });
        // An empty action is accepted and ignored.
        VeltraSyncContext::Post(nullptr);
        hop = ResumesOnMainThread(VeltraSyncContext::WaitForVeltraThread());
        EXPECT_EQ(ErrorOf(VeltraSyncContext::CheckVeltraContext), "Current Execute Not On Veltra Thread!");
    });
    // Already on the main thread, so it runs at once and overtakes the action queued earlier.
    VeltraSyncContext::Post([&] { order += "inline "; });
    EXPECT_TRUE(ResumesOnMainThread(VeltraSyncContext::WaitForVeltraThread()).IsCompleted());
    EXPECT_TRUE(Await(hop));
    EXPECT_EQ(order, "inline queued ");
}

TEST(Operations, CompleteOnTheContextThatMadeThem) {
    const CallbackOperation<> synced;
    // With false the operation is not tied to the thread that made it and completes on whichever
    // thread calls back.
    const CallbackOperation<> unsynced(false);
    std::string order;
    for (const char name : {'a', 'b', 'c'}) synced.OnCompleted([&order, name] { order += name; });
    OnAnotherThread([&] {
        synced.Callback();
        unsynced.Callback();
    });
    EXPECT_TRUE(unsynced.IsCompleted());
    // The callback from the other thread is still queued for the main one, so the operation has no
    // result yet.
    EXPECT_EQ(ErrorOf([&] { synced.GetResult(); }), "Can not call [GetResult] method before completed.");

    RunFrames();
    // A second callback does not run the continuations again: a, b and c appear once, in the order
    // they were added.
    synced.Callback();
    // Listen on a completed operation runs at once, while OnCompleted refuses with an error.
    synced.Listen([&] { order += 'd'; });
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(ErrorOf([&] { synced.OnCompleted([] {}); }),
              "Method [OnCompleted] Called after completed in class CoroutineAwaiter.");
}

TEST(Operations, TheLatestOutcomeHolds) {
    const CallbackOperation<int> operation;
    // The operation is a parameter and not a capture, because the lambda is gone while its
    // coroutine still waits. The copy shares its state with the original, so completing one
    // resumes the other.
    const Task<int> waiter = [](CallbackOperation<int> awaited) -> Task<int> { co_return co_await awaited; }(operation);
    operation.NotifyCompleted(1);
    EXPECT_EQ(waiter.Result(), 1);
    operation.NotifyCompleted(2);
    EXPECT_EQ(operation.GetResult(), 2);
    // An exception outweighs the value passed along with it.
    operation.NotifyCompleted(3, std::make_exception_ptr(std::range_error("no fill")));
    EXPECT_THROW(operation.GetResult(), std::range_error);
}

TEST(Operations, ACountIsCompleteBeforeItsContinuationsRun) {
    EXPECT_TRUE(ResumesOnMainThread(CountOperation(0)).IsCompleted());

    const CountOperation count(2);
    int runs = 0;
    count.Listen([&] { ++runs; });
    count.Sync();
    // One of two counts is still open, and notifying directly does not get round that.
    count.NotifyCompleted();
    EXPECT_FALSE(count.IsCompleted());
    OnAnotherThread([&] { count.Sync(); });
    EXPECT_TRUE(count.IsCompleted());
    // The count is complete as soon as the other thread has finished, but the listener waits for
    // the main thread. The extra Sync later must not run it again.
    EXPECT_EQ(runs, 0);
    RunFrames();
    count.Sync();
    EXPECT_EQ(runs, 1);
}

TEST(Operations, CompletingBetweenTheTestAndTheRegistrationResumesAtOnce) {
    const CountOperation count(1);
    const CoroutineAwaiter routine;
    // The awaiter's steps are called by hand to complete the operation between them. When
    // await_suspend returns false the coroutine goes on without suspending; otherwise it would
    // wait for a completion that has already passed.
    const auto countAwaiter = count.operator co_await();
    const auto routineAwaiter = routine.operator co_await();
    ASSERT_FALSE(countAwaiter.await_ready() || routineAwaiter.await_ready());
    OnAnotherThread([&] { count.Sync(); });
    routine.NotifyCompleted();
    EXPECT_FALSE(countAwaiter.await_suspend(std::noop_coroutine()));
    EXPECT_FALSE(routineAwaiter.await_suspend(std::noop_coroutine()));
}

TEST(Operations, NoWaiterIsLostInARace) {
    for (int round = 0; round < 200; ++round) {
        const CountOperation count(3);
        // Three workers count down while the main thread is registering its wait. The second half
        // turns this round: a worker registers while the main thread completes.
        for (int i = 0; i < 3; ++i) Workers::Post([count] { count.Sync(); });
        const Task<bool> counted = ResumesOnMainThread(count);

        const CoroutineAwaiter awaiter;
        const auto fromWorker = Workers::Run([awaiter] { return ResumesOnMainThread(awaiter); });
        awaiter.NotifyCompleted();
        Workers::Settle();
        ASSERT_TRUE(counted.Result());
        // The inner task must have finished. Which thread it resumed on is not checked here.
        ASSERT_TRUE(fromWorker.Result().IsCompleted());
    }
}

TEST(CoroutineExtensions, AwaitsConditionsRoutinesAndResources) {
    bool ready = false;
    Task<bool> condition;
    OnAnotherThread([&] {
        condition = ResumesOnMainThread(CoroutineExtensions::GetAwaiter(WaitForCondition{[&] { return ready; }}));
    });
    int seen = 0;
    const CoroutineAwaiter routine = CoroutineExtensions::GetAwaiter(CountTo(3, &seen));
    WriteAsset("resources/Greeting.txt", "hello");
    const CoroutineAwaiter resource = CoroutineExtensions::GetAwaiter(Resources::LoadAsync<TextAsset>("Greeting"));

    RunFrames(5);
    // A routine's result is the last value it yielded, here 3.
    EXPECT_EQ(std::any_cast<int>(routine.GetResult()), 3);
    EXPECT_EQ(std::any_cast<std::shared_ptr<const TextAsset>>(resource.GetResult())->text, "hello");
    EXPECT_FALSE(condition.IsCompleted());
    ready = true;
    EXPECT_TRUE(Await(condition));
}

TEST(EngineContext, HasOneHostThatOutlivesScenes) {
    int seen = 0;
    Context().StartCoroutine(CountTo(10, &seen));
    const Ref<GameObject> rival = GameObject::Create("Rival");
    rival->AddComponent<VeltraHandlerContext>();
    // A second host is rejected together with its object, which empties the reference.
    EXPECT_FALSE(rival);

    WriteAsset("scenes/Blank.json", R"({"children": {}})");
    SceneManager::Load("Blank");
    RunFrames(2);
    // Starting runs to the first yield and sets 1, and two frames bring it to 3. Loading the scene
    // neither stopped the routine nor advanced it.
    EXPECT_EQ(seen, 3);
    ASSERT_EQ(GameObject::Roots().size(), 1u);
    EXPECT_EQ(GameObject::Roots()[0]->name, "VeltraHandlerContext");
}

TEST(EngineContext, RelaysTheFirstFrameAndEveryFrame) {
    std::string calls;
    const Action a = [&] { calls += 'a'; };
    const Action b = [&] { calls += 'b'; };
    const Action first = [&] { calls += '1'; };
    Context().AddOnFirstFrameEvent(first);
    Context().AddOnUpdateEvent(a);
    Context().AddOnUpdateEvent(b);
    RunFrames(2);
    // The first frame has passed, so the action is called right away and gives the final 1.
    Context().AddOnFirstFrameEvent(first);
    EXPECT_EQ(std::exchange(calls, ""), "1abab1");

    Context().RemoveOnUpdateEvent(a);
    Context().RemoveOnUpdateEvent(b);
    // Removing the last update action also removes the component that relayed them.
    EXPECT_EQ(VeltraHandlerContext::Instance().GetComponent<FrameComponent>(), nullptr);
    Context().AddOnUpdateEvent(b);  // In the frame in which the old relay went.
    RunFrames(2);
    EXPECT_EQ(calls, "bb");
}

TEST(EngineContext, InvokesAndStartsByName) {
    struct Bell : Component {
        int rings = 0;
        void Expose(Bindings& bindings) override {
            bindings.Handler("Ring", [this] { ++rings; });
        }
    };
    const Bell& bell = VeltraHandlerContext::Instance().Owner().AddComponent<Bell>();
    Context().Invoke("Ring", 0.1f);
    Context().InvokeRepeating("Ring", 0.5f, 0.2f);
    Context().StopAllCoroutines();
    RunSeconds(1);
    // One ring at 0.1 s and repeats at 0.5, 0.7 and 0.9 s make 4. Stopping all coroutines does not
    // touch these timers.
    EXPECT_EQ(bell.rings, 4);
    EXPECT_TRUE(Context().IsInvoking());
    Context().CancelInvoke("Ring");
    EXPECT_FALSE(Context().IsInvoking());

    int seen = 0;
    VeltraHandlerContext::Instance().namedRoutines["Count"] = [&](std::any last) {
        // The argument must be passed as an int, since any_cast accepts the exact type alone.
        return CountTo(std::any_cast<int>(last), &seen);
    };
    Context().StartCoroutine("Count", 10);
    RunFrames();
    Context().StopCoroutine("Count");
    RunSeconds(1);
    // The start gives 1 and a single run of frames gives 2, where the stop freezes it.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(bell.rings, 4);
}

}  // namespace
