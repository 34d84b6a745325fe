// The engine log: lines on standard error, and hooks for whoever wants them too. Any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// How much of the call stack a line carries to the hooks.
enum class StackTrace { None, Short, Full };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stack;
};

namespace Log {

void Write(LogType type, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::exception_ptr error);

// While the log is off only exceptions get through. It starts on.
void SetEnabled(bool enabled);
bool IsEnabled();
// None at first, for every type.
void SetStackTrace(LogType type, StackTrace trace);
// Whether lines are also printed. They are at first.
void SetPrinting(bool printing);

// Raised on the thread that logs, for every line that gets through. A line logged by a hook skips the hooks.
Event<const LogEntry&>& OnMessage();

// Error, assertion and exception lines so far, those written while the log was off included.
int ErrorCount();

// The caller's call stack, one frame a line.
std::string CaptureStack(StackTrace trace = StackTrace::Full);

}  // namespace Log

// The exception's message.
std::string Describe(std::exception_ptr error);

// Runs `action` and logs what it throws, but for a cancellation. For the places where the engine calls out.
template <class F>
void LogExceptions(F&& action) noexcept {
    try {
        std::forward<F>(action)();
    } catch (const OperationCancelled&) {
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
