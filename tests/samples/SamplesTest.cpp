/*
 * Runs the sample behaviours as a player would meet them and checks what they leave behind. The
 * first tests share a fixture that loads the Samples scene, then finds objects in it by name,
 * feeds input and lets time pass. The remaining tests need no scene: they start tasks directly and
 * await them, or run frames by hand until a task has ended. Results are read from the scene's
 * objects, from captured log lines or from the tasks themselves.
 */
#include "App/Wiring.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/Support.h"
#include "samples/FrameTasks/CoinCollection.h"
#include "samples/FrameTasks/FrameTaskTester.h"
#include "samples/Samples.h"
#include "samples/Streams/Behaviours.h"
#include "samples/Tasks/AsyncTest.h"
#include "samples/Tweens/BezierTest.h"

namespace Samples {
namespace {

using namespace Engine;
using namespace Testing;

struct SampleScene : testing::Test {
    SampleScene() {
        // Components are registered before the scene is loaded, and the frames run afterwards let
        // the new scene settle before a test looks into it.
        App::RegisterComponents();
        Install();
        SceneManager::Load("Samples");
        RunFrames();
    }
};

TEST_F(SampleScene, CoinsLandOnTheCounterAndTheStarIsReleased) {
    GameObject& canvas = *GameObject::Find("Canvas");
    canvas.Require<FrameTasks::CoinCollection>().CollectCoins();
    canvas.Require<Tweens::BezierTest>().DoStar();
    // Coins and star together make nine children. After three seconds eight are left, and each of
    // those must be within 0.1 of the counter.
    EXPECT_EQ(canvas.Child("start").Children().size(), 9u);
    RunSeconds(3);

    const Transform& counter = canvas.Child("end").transform;
    EXPECT_EQ(canvas.Child("start").Children().size(), 8u);
    for (const auto& coin : canvas.Child("start").Children()) {
        EXPECT_LT(glm::distance(coin->transform.Position(), counter.Position()), 0.1f);
    }
    EXPECT_NEAR(counter.localScale.x, 1, 1e-4) << "overlapping bumps would leave it larger";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SampleScene, StreamsDeliverUntilTheirBehaviourIsDestroyed) {
    const LogCapture log;
    GameObject& streams = *GameObject::Find("Streams");
    std::vector<int> indexes;
    const Connection watching =
        streams.Require<Streams::ReactiveTest>().Index.Subscribe([&](int i) { indexes.push_back(i); });
    streams.Require<Streams::ReactiveTest>().Test();
    streams.Require<Streams::MessageBrokerTest>().RegisterMessage();
    streams.Require<Streams::MessageBrokerTest>().SendMessage();
    Input::FeedPress(0, {1, 1});
    Input::FeedRelease(0, {1, 1});
    RunSeconds(2.5);

    // This press is never released, so it must not add a second "clicked". The object goes about
    // 2.5 seconds in, after two one-second samples, and the two seconds that follow would bring
    // more lines if a stream outlived it.
    Input::FeedPress(0, {1, 1});
    RunFrames(2);
    streams.DestroyImmediate();
    RunSeconds(2);

    EXPECT_THAT(indexes, testing::ElementsAre(0, 1));
    // The order is left open because the lines come from several independent streams.
    EXPECT_THAT(log.Lines(), testing::UnorderedElementsAre("message is [name, info]", "clicked", "sample 1 seconds",
                                                           "sample 1 seconds", "2 seconds"));
}

TEST(FrameTaskTester, EveryFlowEndsAndACancellationIsNoError) {
    FrameTasks::FrameTaskTester tester;
    tester.condition = true;
    tester.Packing();
    tester.FireAndForget();
    Tasks::TaskTester::ContinueWithTask();
    Await(WhenAll(tester.Delay(), tester.Wait(), tester.When(), tester.OnClick(), tester.SetCompletionSource(),
                  tester.RunInThread(), Tasks::TaskTester::CreateTask()));

    // The token comes first, then both tasks, then Cancel, so that the cancellation meets tasks
    // already under way. The first must end without throwing, and the second reports true.
    tester.CreateCancelToken();
    const Task<> first = tester.CancelTask1();
    const Task<bool> second = tester.CancelTask2();
    tester.Cancel();
    EXPECT_NO_THROW(Await(first));
    EXPECT_TRUE(Await(second));
}

TEST(FrameTaskTester, OnlyAnAnsweredRequestIsASuccess) {
    // Requests are answered in place of the network: 200 for "good" and 404 for any other URL.
    Http::SetTransport([](const Http::Request& request) { return Http::Response{request.url == "good" ? 200 : 404}; });
    // Uses a new tester for each URL and runs frames until the task is complete, so Result is read
    // only when there is one.
    const auto outcome = [](std::string url) {
        FrameTasks::FrameTaskTester tester;
        const Task<std::string> task = tester.GetRequest(url, 1e9);
        while (!task.IsCompleted()) RunFrames();
        return task.Result();
    };
    EXPECT_EQ(outcome("good"), "success");
    EXPECT_EQ(outcome("missing"), "cancel or failed");
}

TEST(AsyncTest, AllThreeFormsAgree) {
    Tasks::AsyncTest coroutine, machine;
    Tasks::RealAsyncTest numbered;
    // The first pair spells out its type, from which the list's type is deduced. The second can
    // then be bare braces.
    for (const auto& [id, value] : {std::pair{"key_test", 1}, {"other", 0}}) {
        EXPECT_EQ(Await(coroutine.GetValue(id)), value);
        EXPECT_EQ(Await(machine.GetValueForAsync(id)), value);
        EXPECT_EQ(Await(numbered.GetValueFor(id)), value);
    }
    // The calls stand outside EXPECT_THROW, so the error must be kept in the task and come out
    // only when its result is read.
    for (const Task<int>& failed : {machine.GetValueForAsync(""), numbered.GetValueFor("")}) {
        EXPECT_THROW(failed.Result(), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Samples
