// Where log lines go. Any thread; the hooks run on the thread that logs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Core/Event.h"

namespace Foundation::IO {

// Android's numbers.
enum class Priority { Verbose = 2, Debug, Info, Warning, Error };

struct LogLine {
    Priority priority;
    std::string tag;
    std::string message;
    // These two are empty unless an adapter of the printer requires them.
    std::string stack;
    std::thread::id thread;
};

class ILogAdapter {
public:
    virtual ~ILogAdapter() = default;

    virtual bool IsLoggable(Priority, std::string_view /*tag*/) const { return true; }
    virtual void Log(const LogLine& line) const = 0;
    virtual bool StacktraceRequired() const { return false; }
    virtual bool ThreadInfoRequired() const { return false; }
};

using LogAdapters = std::vector<std::shared_ptr<const ILogAdapter>>;
using Filter = std::function<bool(Priority, std::string_view tag)>;

// Writes to the system log, under the base tag joined to the line's own.
class LogCatAdapter2 final : public ILogAdapter {
public:
    // Without a filter it takes every line.
    LogCatAdapter2(std::string baseTag, std::string separator, Filter filter = nullptr);

    bool IsLoggable(Priority priority, std::string_view tag) const override;
    void Log(const LogLine& line) const override;

private:
    std::string _baseTag;
    std::string _separator;
    Filter _filter;
};

// Writes to the debug console.
class VirtualConsoleAdapter final : public ILogAdapter {
public:
    explicit VirtualConsoleAdapter(std::string tag) : _tag(std::move(tag)) {}

    void Log(const LogLine& line) const override;

private:
    std::string _tag;
};

namespace LogCat {

// One line in the system log, as it is.
void Println(Priority priority, const std::string& tag, const std::string& message);

}  // namespace LogCat

namespace VirtualLogCat {

// The debug console is in a higher layer, so the application hands it in, before anything logs.
struct Console {
    // For "-virtualLog 1". True when the console is open afterwards.
    std::function<bool()> open;
    std::function<void(const LogLine&)> pushLog;
};
Console& AttachedConsole();

Engine::Event<const LogLine&>& OnMessageReceivedThreaded();
void Log(const LogLine& line);

}  // namespace VirtualLogCat

namespace LogHandler {

// The priority, full tag and message of every line that the adapters above write.
Engine::Event<Priority, const std::string&, const std::string&>& LogMessageReceived();

}  // namespace LogHandler
}  // namespace Foundation::IO
