// What every test can use. The suites' main() has already adopted the main thread, started a virtual clock at
// StartTime, seeded the random source, made an empty data folder, mounted tests/assets and silenced the log.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/GameObject.h"

namespace Testing {

inline constexpr double FrameSeconds = 1.0 / 60;
inline constexpr Engine::Clock::UtcTime StartTime{std::chrono::milliseconds(1'700'000'000'000)};

// Before each frame, short worker jobs finish, and so does each long job (a request to a loopback server, say) that
// ends within LongJobGraceSeconds of real time from its start: however busy the machine, the virtual clock does not
// outrun an answer that is on its way.
inline constexpr double LongJobGraceSeconds = 30;
void RunFrames(int frames = 1);
void RunSeconds(double seconds);
// False when `limitSeconds` of virtual time pass first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

// Runs frames until the task ends, and gives its result or rethrows. Throws when it does not end within a minute.
template <class T>
T Await(Engine::Task<T> task) {
    (void)RunUntil([&] { return task.IsCompleted(); }, 60);
    return task.Result();
}

const Engine::Path& DataFolder();

// Runs `earlier` as a former run of the program: in a child process on the same data folder, shut down in order.
// Its failed expectations fail this test. Call it before this process has touched any facade or worker.
void RunEarlierProcess(const std::function<void()>& earlier);

// Makes `file` (with its extension) an asset for this test, in place of a shipped one if there is one.
void WriteAsset(const std::string& file, std::string_view content);
// Instantiates a template given as text. The object is named "Test(Clone)".
Engine::GameObject& Instantiate(std::string_view json, Engine::GameObject* parent = nullptr);

// While one lives, frames do not wait for long jobs: a test that keeps one hanging on purpose makes one, so that it
// does not pay the grace in real time.
class HangingLongJobs {
public:
    HangingLongJobs();
    ~HangingLongJobs();
    HangingLongJobs(const HangingLongJobs&) = delete;
    HangingLongJobs& operator=(const HangingLongJobs&) = delete;
};

// Records the engine log for as long as it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(Engine::LogType type) const;
    // Whether any line has `part` in it.
    bool Contains(std::string_view part) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Engine::LogEntry> _entries;
    Engine::Connection _hook;
};

}  // namespace Testing
