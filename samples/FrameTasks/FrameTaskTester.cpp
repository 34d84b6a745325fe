/*
 * Waits by time, frame, phase, condition, group and thread, mostly with each method on its own.
 * The cancellation methods share state: CreateCancelToken ties one linked source to two others,
 * the CancelTask methods wait on tokens drawn from them, and Cancel ends such waits.
 */
#include "samples/FrameTasks/FrameTaskTester.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"

namespace Samples::FrameTasks {
namespace {

using namespace Engine;

// Goes on when the frame loop next reaches that phase.
Task<> Reach(Phase phase) {
    const CompletionSource<> reached;
    // The hook is a local of the coroutine, so it stays connected through the await and goes when
    // the coroutine ends.
    const Connection hook = FrameLoop::On(phase).Connect([reached] { reached.SetResult(); });
    co_await reached.GetTask();
}

}  // namespace

Task<> FrameTaskTester::Delay() {
    co_await Engine::Delay(1);
    co_await DelayFrames(1);
}

Task<> FrameTaskTester::Wait() {
    co_await Engine::Delay(1);
    co_await Reach(Phase::EndOfFrame);
    co_await WaitUntil([this] { return condition; });
}

Task<> FrameTaskTester::When() {
    co_await WhenAll(WhenFirst(), WhenSecond());
    co_await WhenAny(WhenFirst(), WhenSecond());
}

Task<> FrameTaskTester::WhenFirst() {
    co_await NextFrame();
    co_await Reach(Phase::Posted);
}

void FrameTaskTester::CreateCancelToken() {
    _cancelToken1 = {};
    _cancelToken2 = {};
    _linkedToken = CancellationSource(_cancelToken1.Token());
    // The constructor links the first source; the second is linked by hand. The callback holds its
    // own copy of the linked source.
    _secondLink = _cancelToken2.Token().OnCancelled([linked = _linkedToken] { linked.Cancel(); });
}

void FrameTaskTester::Cancel() {
    // A fresh source takes the member's place before the old one is cancelled, so code that runs
    // during the cancellation already finds the new one.
    std::exchange(_cancelToken1, {}).Cancel();
    _secondLink.Disconnect();
}

Task<> FrameTaskTester::CancelTask1() {
    try {
        co_await RunSomeOne(_cancelToken1.Token());
    } catch (const OperationCancelled&) {}
}

Task<bool> FrameTaskTester::CancelTask2() {
    try {
        co_await RunSomeOne(_linkedToken.Token());
        co_return false;
    } catch (const OperationCancelled&) {
        co_return true;
    }
}

Task<> FrameTaskTester::RunSomeOne(CancellationToken token) {
    return NextFrame(std::move(token));
}

Task<std::string> FrameTaskTester::GetRequest(std::string url, float timeout) {
    const Task<bool> request = Workers::Run(
        [url] {
            try {
                Http::Get({url});
                return true;
            } catch (const Http::Error&) {
                return false;
            }
        },
        Workers::Job::Long);
    // WhenAny gives the index of the first to end: with a timeout of 5, an answer after 2 s gives
    // 0 and one after 7 s gives 1. The timeout does not stop the request.
    const bool answered = co_await WhenAny(request, Engine::Delay(timeout)) == 0;
    // The order matters: Result is read only if the request came first and so has ended.
    co_return answered&& request.Result() ? "success" : "cancel or failed";
}

void FrameTaskTester::Packing() {
    // A button takes a coroutine as it is.
    [[maybe_unused]] const Action click{this, &FrameTaskTester::OnClick};
}

Task<> FrameTaskTester::OnClick() {
    return DelayFrames(10);
}

void FrameTaskTester::FireAndForget() {
    Fire1();
    Fire2();
}

Task<> FrameTaskTester::Fire1() {
    return NextFrame();
}

Task<> FrameTaskTester::SetCompletionSource() {
    const CompletionSource<> source;
    source.SetResult();
    // Both are refused: the first outcome holds.
    source.SetException(std::make_exception_ptr(std::runtime_error("")));
    source.SetCancelled();
    co_await source.GetTask();
}

Task<> FrameTaskTester::RunInThread() {
    co_await Workers::Run([] {});
    co_await SwitchToMainThread();
    co_await Workers::Switch();
    co_await NextFrame();
}

}  // namespace Samples::FrameTasks
