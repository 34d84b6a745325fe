/*
 * Checks the life of a single unit request: one outcome, reported on the main thread, whether it
 * comes from the network, a timeout, a stop or an exception. Make scripts the unit and builds the
 * request, Watch subscribes to its events, and Hear writes them down in order for the tests to
 * compare. The remaining tests cover the pieces around a request: its cancel token, errors parsed
 * from JSON, and the handler that passes on logged exceptions.
 */
#include <thread>

#include "ScriptedUnits.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitRequest : public SdkTest {
protected:
    std::shared_ptr<BaseRequest> Make(Answer answer, Platform platform = Platform::Admob) {
        // The parameter and the answer must be in place before ToRequest, because the request
        // takes both when it is built.
        units->reqParam = std::make_shared<RequestParameter>(ADStyle::Interstitial, "scene", Placement);
        units->answers["a"] = answer;
        return Watch(units->ToRequest(std::make_shared<AdParameter>(nullptr, "a", Unit(platform, "a")), token));
    }

    std::shared_ptr<BaseRequest> Watch(std::shared_ptr<BaseRequest> request) {
        // Starts a new record, so the expectations cover only the request made last. Subscribing
        // has to come before Start, which can already raise every event.
        heard.clear();
        request->OnAdRequestEvent += [this] { Hear("request"); };
        request->OnAdBiddingSuccessEvent += [this](const auto&) { Hear("bid"); };
        request->OnAdLoadedEvent += [this](const auto&) { Hear("loaded"); };
        request->OnAdFailToLoadEvent += [this](const ErrorClient& error) { Hear(error->ToString()); };
        request->OnCompletedEvent += [this] { Hear("completed"); };
        return request;
    }

    void Hear(std::string event) {
        EXPECT_TRUE(Engine::SyncContext::IsMainThread());
        heard.push_back(std::move(event));
    }

    const std::shared_ptr<ScriptedUnits> units = std::make_shared<ScriptedUnits>();
    // Shared by the requests of a test, so once cancelled it also stops those made later.
    const CancelToken token;
    std::vector<std::string> heard;
};

TEST_F(UnitRequest, TheFirstOutcomeWinsFromAnyThread) {
    const auto request = Make({Answer::Silent});
    request->Start();
    EXPECT_THROW(request->Start(), std::logic_error);
    // Joined at once, so the success is certain to come before the failure and the stop below.
    std::jthread([&] { request->OnSuccess(std::make_shared<FakeAd>(request, 1)); }).join();
    request->OnFailed(MakeError(3, "late"));
    request->Stop();
    // Goes past the 30 seconds after which a silent Admob request would time out.
    RunSeconds(31);
    EXPECT_THAT(heard, ElementsAre("request", "loaded", "completed"));
    EXPECT_FALSE(request->IsCanceled());
}

TEST_F(UnitRequest, ABidIsNoOutcomeAndApplovinGetsLonger) {
    for (const auto [platform, seconds] : {std::pair(Platform::Facebook, 30), std::pair(Platform::Applovin, 600)}) {
        const auto request = Make({Answer::Silent}, platform);
        request->Start();
        request->OnBiddingSuccess(std::make_shared<FakeAd>(request, 1));
        // Stops just short of the limit, and the next 0.2 seconds cross it. The bid has neither
        // ended the request nor put off its timeout.
        RunSeconds(seconds - 0.1);
        EXPECT_THAT(heard, ElementsAre("request", "bid"));
        RunSeconds(0.2);
        EXPECT_THAT(heard, ElementsAre("request", "bid", "40001:<ByTimeout>", "completed"));
        EXPECT_FALSE(request->IsCanceled());
    }
}

TEST_F(UnitRequest, AStopFailsItUnlessThereIsAFallback) {
    // A stop first asks the request for an ad it may already hold. This one has such an ad, so the
    // stop ends in a load and not in an error.
    auto request = Make({Answer::FillWhenCancelled});
    request->Start();
    request->Stop();
    EXPECT_THAT(heard, ElementsAre("request", "loaded", "completed"));

    request = Make({Answer::Silent});
    request->Start();
    token.Cancel();
    EXPECT_THAT(heard, ElementsAre("request", "40000:<ByCancelRequested>", "completed"));
    EXPECT_TRUE(request->IsCanceled());

    // Forgets the requests above, so that the empty list proves the network was not asked once the
    // token had been cancelled.
    units->asked.clear();
    Make(Fills(1))->Start();
    EXPECT_THAT(heard, ElementsAre("request", "40000:<ByCancelRequested>", "completed"));
    EXPECT_THAT(units->asked, IsEmpty());
}

TEST_F(UnitRequest, OneThatCannotLoadCompletesInsideStartAndIsFreed) {
    // Only a weak pointer leaves the lambda, so it expires unless a timer, an event or the token
    // still holds the finished request.
    const std::weak_ptr broken = [&] {
        const auto request = Make({Answer::Throw});
        request->Start();
        return request;
    }();
    EXPECT_THAT(heard, ElementsAre("request", "-1:<broken network>", "completed"));
    EXPECT_TRUE(broken.expired());

    const auto banner = std::make_shared<RequestParameter>(ADStyle::Banner, "scene", Placement);
    const auto unit = std::make_shared<AdParameter>(nullptr, "a", Unit(Platform::Adx, "a"));
    Watch(std::make_shared<EmptyRequest>(nullptr, banner, unit, token))->Start();
    EXPECT_THAT(heard, ElementsAre("request", "-1:<Banner Adx is not support.>", "completed"));
}

TEST(RequestToken, OnlyTheLatestTimerCountsAndNoneAfterDispose) {
    RequestToken token;
    bool timedOut = false;
    // Reads IsTimeout inside the callback, so the reason has to be set before the callbacks run.
    token.Register([&] { timedOut = token.IsTimeout(); });
    token.CancelAfter(100);
    token.CancelAfter(500);
    RequestToken disposed;
    disposed.CancelAfter(100);
    disposed.Dispose();

    // CancelAfter counts in milliseconds. At 0.4 seconds the first timer of 100 is long past but
    // was replaced by the one of 500, which fires before 0.6.
    RunSeconds(0.4);
    EXPECT_FALSE(token.IsCancellationRequested());
    RunSeconds(0.2);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(disposed.IsCancellationRequested());
}

TEST(AdErrorClient, KeepsAFailureWhateverItsPayload) {
    EXPECT_EQ(AdErrorClient::FromJson(R"({"code":3,"message":"X"})")->ToString(), "code: 3, message: X");
    // Empty text, broken JSON, an array and a code of the wrong type all give code -1, with the
    // raw text as the message.
    for (const std::string text : {"", "{", "[1]", R"({"code":"3"})"}) {
        EXPECT_EQ(AdErrorClient::FromJson(text)->ToString(), "code: -1, message: " + text);
    }
}

TEST(ExceptionHandler, PassesOnExceptionsButNotRepeatsOrOtherLines) {
    std::vector<std::string> observed;
    std::vector<std::string> unobserved;
    ExceptionHandler::ExceptionEvent() += [&](ExceptionType type, const std::string& condition, const std::string&) {
        EXPECT_TRUE(Engine::SyncContext::IsMainThread());
        (type == ExceptionType::Observed ? observed : unobserved).push_back(condition);
    };
    ExceptionHandler::Install();
    // A second Install must not make each exception arrive twice.
    ExceptionHandler::Install();

    std::jthread([] {
        // Only a direct repeat is dropped: the second A goes, but the A after B is passed on.
        for (const char* text : {"A", "A", "B", "A"}) Engine::Log::Write(Engine::LogType::Exception, text);
        Engine::Log::Error("C");
    }).join();
    // The lines were written on another thread, and the event is raised on the main one, which
    // needs a frame to get to it.
    RunFrames();
    EXPECT_THAT(observed, ElementsAre("A", "B", "A"));

    Contain([] { throw std::runtime_error("D"); });
    EXPECT_THAT(unobserved, ElementsAre(testing::EndsWith("******D")));
}

}  // namespace
}  // namespace Testing
