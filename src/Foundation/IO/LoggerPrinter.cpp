#include "Foundation/IO/LoggerPrinter.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "Engine/Core/Workers.h"

namespace Foundation::IO {
namespace {

// Runs actions in order, on one worker at a time.
class AsyncDispatcher {
public:
    static AsyncDispatcher& Default() {
        static auto& dispatcher = *new AsyncDispatcher;
        return dispatcher;
    }

    void Post(std::function<void()> action) {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
        if (!std::exchange(_running, true)) Engine::Workers::Post([this] { Run(); });
    }

private:
    void Run() {
        while (const auto action = Take()) {
            try {
                action();
            } catch (...) {
                // There is nowhere to log the failure of a log.
            }
        }
    }

    std::function<void()> Take() {
        const std::lock_guard lock(_mutex);
        _running = !_queue.empty();
        if (!_running) return nullptr;
        auto action = std::move(_queue.front());
        _queue.pop_front();
        return action;
    }

    std::mutex _mutex;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
};

void Deliver(const LogAdapters& adapters, const LogLine& line) {
    for (const auto& adapter : adapters) {
        if (adapter->IsLoggable(line.priority, line.tag)) adapter->Log(line);
    }
}

}  // namespace

LoggerPrinter::LoggerPrinter(LogAdapters adapters, Priority level, bool asyncMode)
    : _logAdapters(std::move(adapters)),
      _level(level),
      _asyncMode(asyncMode),
      _requiredStacktrace(std::ranges::any_of(_logAdapters, &ILogAdapter::StacktraceRequired)),
      _requiredThreadInfo(std::ranges::any_of(_logAdapters, &ILogAdapter::ThreadInfoRequired)) {}

void LoggerPrinter::Printf(LogLine line) const {
    if (line.priority < _level) return;
    if (_requiredThreadInfo) line.thread = std::this_thread::get_id();
    if (_asyncMode) {
        AsyncDispatcher::Default().Post([adapters = _logAdapters, line = std::move(line)] { Deliver(adapters, line); });
    } else {
        Deliver(_logAdapters, line);
    }
}

}  // namespace Foundation::IO
