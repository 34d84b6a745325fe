#include "Foundation/DebugBox/LogCache.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <regex>

#include <fmt/chrono.h>

#include "Engine/Core/SyncContext.h"
#include "Engine/Core/Time.h"
#include "Foundation/DebugBox/Gui.h"

namespace ZUV::Box {
namespace {

struct Cache {
    std::mutex mutex;
    LogEntries entries;
    std::map<LogLevel, int> counts;
    Engine::Connection hook;
};

Cache& TheCache() {
    static auto& cache = *new Cache;
    return cache;
}

LogEntries Snapshot() {
    const std::lock_guard lock(TheCache().mutex);
    return TheCache().entries;
}

std::size_t IndexOf(LogLevel level) {
    const auto found = std::ranges::find(LogCache::AllLogLevels, level);
    if (found == LogCache::AllLogLevels.end()) throw std::out_of_range("level");
    return found - LogCache::AllLogLevels.begin();
}

LogLevel LevelOf(Engine::LogType type) {
    using enum Engine::LogType;
    switch (type) {
        case Error:
        case Exception:
            return LogLevel::Error;
        case Assert:
            return LogLevel::Assert;
        case Warning:
            return LogLevel::Warning;
        case Log:
            return LogLevel::Debug;
    }
    throw std::out_of_range("type");
}

std::string Now() {
    return fmt::format("{:%H:%M:%S}.{:03}", Engine::Clock::LocalNow(), Engine::Clock::UnixMilliseconds() % 1000);
}

std::string WithoutLoggerFrames(std::string_view stack) {
    std::string kept;
    for (const std::string_view frame : Engine::Strings::Split(stack, '\n')) {
        if (!frame.empty() && frame.find("Foundation::IO::") == frame.npos) (kept += frame) += '\n';
    }
    return kept;
}

std::optional<std::regex> Compile(const std::string& filter) {
    try {
        return std::regex(filter);
    } catch (const std::regex_error&) {
        return std::nullopt;
    }
}

bool Matches(const std::regex& expression, std::string_view text) {
    // The matcher recurses for each character, so a long line would overflow the stack.
    text = text.substr(0, 1000);
    return std::regex_search(text.begin(), text.end(), expression);
}

}  // namespace

Engine::Color LogLevelExtension::Color(LogLevel level) {
    constexpr Engine::Color Colors[] = {{0.5f, 0.5f, 0.5f}, Gui::White, Gui::Green, Gui::Yellow, Gui::Red, {1, 0, 1}};
    return Colors[IndexOf(level)];
}

const char* LogLevelExtension::Mark(LogLevel level) {
    constexpr const char* Marks[] = {"【叮嘱】", "【调试】", "【信息】", "【警告】", "【错误】", "【断言】"};
    return Marks[IndexOf(level)];
}

namespace LogCache {

Engine::Event<>& DataChanged() {
    static auto& event = *new Engine::Event<>;
    return event;
}

void Initialized() {
    static bool initialized = false;
    if (std::exchange(initialized, true)) return;
    IsEnable = true;
    Start();
}

void Start() {
    TheCache().hook = Engine::Log::OnMessage().Connect([](const Engine::LogEntry& line) {
        if (Engine::SyncContext::IsMainThread()) LogCallback(line);
    });
}

void Stop() {
    TheCache().hook = {};
}

void LogCallback(const Engine::LogEntry& line) {
    if (IsEnable) PushLog({LevelOf(line.type), "", Now(), line.message, line.stack, true});
}

void PushLog(int priority, std::string tag, std::string message, const std::string& stack) {
    constexpr int Lowest = 2;
    if (!IsEnable) return;
    if (priority < Lowest || priority - Lowest >= std::ssize(AllLogLevels)) throw std::out_of_range("priority");
    PushLog({AllLogLevels[priority - Lowest], std::move(tag), Now(), std::move(message),
             WithoutLoggerFrames(stack.empty() ? Engine::Log::CaptureStack() : stack)});
}

void PushLog(LogEntry entry) {
    if (!IsEnable) return;
    {
        Cache& cache = TheCache();
        const std::lock_guard lock(cache.mutex);
        ++cache.counts[entry.level];
        cache.entries.push_back(std::make_shared<LogEntry>(std::move(entry)));
    }
    DataChanged()();
}

LogEntries GetLogEntries(int mask, bool regex, const std::string& filter) {
    LogEntries entries = Snapshot();
    const bool blank = Engine::Strings::Trim(filter).empty();
    const auto expression = regex && !blank ? Compile(filter) : std::nullopt;
    const auto holds = [&](const std::string& text) {
        return !text.empty() && (text.find(filter) != text.npos || (expression && Matches(*expression, text)));
    };
    std::erase_if(entries, [&](const auto& entry) {
        return !(mask & static_cast<int>(entry->level)) || !(blank || holds(entry->tag) || holds(entry->message));
    });
    return entries;
}

int LogsCount(LogLevel level) {
    const std::lock_guard lock(TheCache().mutex);
    return TheCache().counts[level];
}

void Clear() {
    const std::lock_guard lock(TheCache().mutex);
    TheCache().entries.clear();
    TheCache().counts.clear();
}

}  // namespace LogCache
}  // namespace ZUV::Box
