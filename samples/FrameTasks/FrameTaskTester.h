// One small example of each way to wait on the frame loop. It must outlive the tasks that it starts.
#pragma once

#include <string>

#include "Engine/Core/Task.h"

namespace Samples::FrameTasks {

class FrameTaskTester {
public:
    Engine::Task<> Delay();
    // Ends only once `condition` is set.
    Engine::Task<> Wait();
    Engine::Task<> When();
    Engine::Task<> WhenFirst();
    Engine::Task<> WhenSecond() { return WhenFirst(); }

    void CreateCancelToken();
    void Cancel();
    // A cancellation ends the first quietly, and makes the second give true.
    Engine::Task<> CancelTask1();
    Engine::Task<bool> CancelTask2();
    Engine::Task<> RunSomeOne(Engine::CancellationToken token);

    // "success", or "cancel or failed".
    Engine::Task<std::string> GetRequest(std::string url, float timeout);

    void Packing();
    Engine::Task<> OnClick();
    void FireAndForget();
    Engine::Task<> SetCompletionSource();
    Engine::Task<> RunInThread();

    bool condition = false;

private:
    Engine::Task<> Fire1();
    Engine::Task<> Fire2() { return Fire1(); }

    Engine::CancellationSource _cancelToken1, _cancelToken2, _linkedToken;
    Engine::Connection _secondLink;
};

}  // namespace Samples::FrameTasks
