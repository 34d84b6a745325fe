// The lines that the console shows: those of the engine's log, and those that the logger pushes. Any thread, except
// where noted.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"

namespace ZUV::Box {

// A filter is a sum of these.
enum class LogLevel { Verbose = 1, Debug = 2, Info = 4, Warning = 8, Error = 16, Assert = 32 };
ENUM_NAMES(LogLevel, Verbose, Debug, Info, Warning, Error, Assert)

// Both throw out_of_range for anything but one level.
namespace LogLevelExtension {
Engine::Color Color(LogLevel level);
const char* Mark(LogLevel level);
}  // namespace LogLevelExtension

struct LogEntry {
    LogLevel level;
    std::string tag;
    std::string datetime;
    std::string message;
    std::string stacktrace;
    bool debugLog = false;  // From the engine's log.
};

using LogEntries = std::vector<std::shared_ptr<const LogEntry>>;

namespace LogCache {

inline constexpr std::array AllLogLevels{LogLevel::Verbose, LogLevel::Debug, LogLevel::Info,
                                         LogLevel::Warning, LogLevel::Error, LogLevel::Assert};

// Lines are lost while this is off.
inline std::atomic<bool> IsEnable = false;
// After each captured line, on the thread that wrote it.
Engine::Event<>& DataChanged();

// These three belong to the main thread. The first call of Initialized switches the capture on and starts it.
void Initialized();
// Hooks and unhooks the engine's log, of which only the main thread's lines are taken.
void Start();
void Stop();

void LogCallback(const Engine::LogEntry& line);
// Takes Android's priorities, and throws out_of_range for others. Without a stack it takes the caller's.
void PushLog(int priority, std::string tag, std::string message, const std::string& stack = "");
void PushLog(LogEntry entry);

// Those of the levels in `mask` whose tag or message holds `filter`, or with `regex` also matches it. A filter that is
// no valid expression counts as plain text.
LogEntries GetLogEntries(int mask, bool regex, const std::string& filter);
int LogsCount(LogLevel level);
void Clear();

}  // namespace LogCache
}  // namespace ZUV::Box
