// One asynchronous look-up written three ways: as a coroutine, and as two state machines of the kind that the compiler
// makes of one. Each object must outlive the tasks that it starts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Task.h"

namespace Samples::Tasks {

// The least that co_await accepts. Nothing ever completes it, so whoever awaits it never resumes.
struct MyAwaitable {
    bool await_ready() const { return IsCompleted; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}

    bool IsCompleted = false;
};

struct AsyncExtensionTest {};

class AsyncTest {
public:
    // Builds the dictionary, once.
    Engine::Task<> AsyncInit();
    // 0 for an unknown id.
    Engine::Task<int> GetValue(std::string id);
    // The same, by a machine that inspects the outcome of each step. An empty id fails the task.
    Engine::Task<int> GetValueForAsync(std::string companyId);

    int Lookup(const std::string& id) const;

    std::optional<std::map<std::string, int>> Dictionary;
};

class RealAsyncTest : private AsyncTest {
public:
    using AsyncTest::Dictionary;
    using AsyncTest::GetValue;

    Engine::Task<> InitializeLocalStoreIfNeededAsync() { return AsyncInit(); }
    // By a machine with numbered states, which runs straight on when there is nothing to wait for.
    Engine::Task<int> GetValueFor(std::string companyId);
};

// Plain work on the worker pool.
namespace TaskTester {

std::string TaskAction();
void EndTaskAction(const std::string& result);
Engine::Task<> CreateTask();
void ContinueWithTask();

}  // namespace TaskTester
}  // namespace Samples::Tasks
