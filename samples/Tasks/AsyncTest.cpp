/*
 * Looks up a number by id after a delayed first load, with the waiting done by a coroutine or by a
 * hand-written state machine. Run takes one step through MoveNext; while the load is pending, its
 * continuation calls Run again, and Finish then completes the task that the caller holds.
 */
#include "samples/Tasks/AsyncTest.h"

#include <future>

#include "Engine/Core/Log.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/Workers.h"

namespace Samples::Tasks {
namespace {

using namespace Engine;

// What both machines keep between their steps: a coroutine's arguments, its locals and its promise.
struct Frame : std::enable_shared_from_this<Frame> {
    Frame(AsyncTest& owner, std::string companyId) : owner(owner), companyId(std::move(companyId)) {}
    virtual ~Frame() = default;

    Task<int> Run() {
        // Whatever a step throws goes into the task, so an empty id reaches the caller as a failed
        // task and not as an exception from the call.
        try {
            MoveNext();
        } catch (...) {
            result.SetException(std::current_exception());
        }
        return result.GetTask();
    }

    void StartInit() {
        if (companyId.empty()) throw std::invalid_argument("companyId");
        init = owner.AsyncInit();
    }
    void ResumeAfterInit() {
        // The callback keeps the machine alive once the call that made it has returned. This needs
        // a shared_ptr as owner, hence make_shared at both call sites.
        init.Then([self = shared_from_this()] { self->Run(); });
    }
    void Finish() {
        init.Result();  // Passes on a failure or a cancellation.
        result.SetResult(owner.Lookup(companyId));
    }

    virtual void MoveNext() = 0;

    AsyncTest& owner;
    std::string companyId;
    Task<> init;
    CompletionSource<int> result;
};

struct AsyncTestStateMachine final : Frame {
    using Frame::Frame;

    void MoveNext() override {
        if (state == State::Step1) return Finish();
        StartInit();
        // Set before the continuation is attached: if that runs at once, it must find Step1, or it
        // would start the load again.
        state = State::Step1;
        ResumeAfterInit();
    }

    enum class State { Start, Step1 } state = State::Start;
};

struct NumberedStateMachine final : Frame {
    using Frame::Frame;

    void MoveNext() override {
        if (state == NotStarted) {
            StartInit();
            state = WaitingForInit;
            // With the dictionary in place the load ends at once, and the result is set before Run
            // returns.
            if (!init.IsCompleted()) return ResumeAfterInit();
        }
        state = Done;
        Finish();
    }

    enum { Done = -2, NotStarted = -1, WaitingForInit = 0 } state = NotStarted;
};

}  // namespace

Task<> AsyncTest::AsyncInit() {
    if (Dictionary) co_return;
    co_await DelayRealtime(0.042);
    Dictionary = {{"key_test", 1}};
}

Task<int> AsyncTest::GetValue(std::string id) {
    co_await AsyncInit();
    co_return Lookup(id);
}

Task<int> AsyncTest::GetValueForAsync(std::string companyId) {
    return std::make_shared<AsyncTestStateMachine>(*this, std::move(companyId))->Run();
}

int AsyncTest::Lookup(const std::string& id) const {
    // 0 also stands for a dictionary that is not built yet.
    return Dictionary && Dictionary->contains(id) ? Dictionary->at(id) : 0;
}

Task<int> RealAsyncTest::GetValueFor(std::string companyId) {
    // The base is private, so the cast has to be made here, inside a member; make_shared could not
    // convert the reference itself.
    return std::make_shared<NumberedStateMachine>(static_cast<AsyncTest&>(*this), std::move(companyId))->Run();
}

std::string TaskTester::TaskAction() {
    return "run task";
}

void TaskTester::EndTaskAction(const std::string& result) {
    Log::Info("end - " + result);
}

Task<> TaskTester::CreateTask() {
    // Blocking, not waiting at all, and awaiting. Only the last two belong in a game.
    const auto blocking = std::make_shared<std::packaged_task<std::string()>>(TaskAction);
    auto result = blocking->get_future();
    // A packaged_task cannot be copied; holding it by shared_ptr lets the lambda be.
    Workers::Post([blocking] { (*blocking)(); });
    result.get();

    Workers::Post(TaskAction);
    co_await Workers::Run(TaskAction);
}

void TaskTester::ContinueWithTask() {
    for (int i = 0; i < 2; ++i) Workers::Run([] {}).Then([] {});
}

}  // namespace Samples::Tasks
