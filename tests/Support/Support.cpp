/*
 * Drives the engine frame by frame on virtual time, and gives tests ways to replay an earlier run,
 * add assets, build objects from text and read the log. RunSeconds and RunUntil both go through
 * RunFrames, which lets the workers finish before each step.
 */
#include "Support/Support.h"

#include <cmath>

#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Workers.h"
#include "Engine/Scene/Template.h"

namespace Testing {

using namespace Engine;

namespace {

// A count and not a flag, so that scopes may overlap.
int hangingScopes = 0;

}  // namespace

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (hangingScopes == 0) Workers::WaitForLongJobs(LongJobGraceSeconds);
        Workers::WaitIdle();
        FrameLoop::Step(FrameSeconds);
    }
}

void RunSeconds(double seconds) {
    // Rounded to whole frames: 5.1 seconds are 306 frames, and less than half a frame is none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the count, so 10 seconds allow 600 frames and 601 tests, the
    // last one after the last frame.
    for (long frames = std::lround(limitSeconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

const Path& DataFolder() {
    return Application::Info().dataFolder;
}

void RunEarlierProcess(const std::function<void()>& earlier) {
    // Otherwise the child would inherit buffered output and print it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(earlier());
        Application::NotifyQuit();
        Workers::Shutdown();
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent. It
        // flushes nothing either, hence the flush above.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Stays non-zero when waitpid fails, so that fails the test as well.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The earlier process failed.";
}

void WriteAsset(const std::string& file, std::string_view content) {
    // Mounted on the first call only; later calls add files to the same folder.
    static const Path folder = [] {
        const Path path = DataFolder().parent_path() / "assets";
        Assets::Mount(path);
        return path;
    }();
    RealFiles().CreateFolders((folder / file).parent_path());
    RealFiles().Open(folder / file, OpenMode::Truncate)->Write(0, content);
}

GameObject& Instantiate(std::string_view json, GameObject* parent) {
    const auto read = [&](const std::string& file) {
        // Only the name "Test.json" gives the text; other files the template reads come from the
        // mounted assets.
        return file == "Test.json" ? std::string(json) : Assets::ReadFile(file);
    };
    return Template("Test", std::make_shared<Document>(Document::Parse("Test.json", read))).Instantiate(parent);
}

HangingLongJobs::HangingLongJobs() {
    ++hangingScopes;
}

HangingLongJobs::~HangingLongJobs() {
    --hangingScopes;
}

LogCapture::LogCapture()
    : _hook(Log::OnMessage().Connect([this](const LogEntry& entry) {
          // Messages can come from worker threads.
          const std::lock_guard lock(_mutex);
          _entries.push_back(entry);
      })) {}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const LogEntry& entry : _entries) lines.push_back(entry.message);
    return lines;
}

std::vector<std::string> LogCapture::Lines(LogType type) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const LogEntry& entry : _entries) {
        if (entry.type == type) lines.push_back(entry.message);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view part) const {
    // Lines takes the lock itself, so it must not be held here.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

void LogCapture::Clear() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace Testing
