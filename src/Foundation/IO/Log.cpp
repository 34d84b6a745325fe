/*
 * Builds loggers from a set of adapters and passes their lines to a printer. Log::Builder prepares
 * the runtime once, BuildLogger wraps the adapters' printer in a LoggerImpl, and Echo then
 * filters, formats and prints. A command line receiver can open the attached console.
 */
#include "Foundation/IO/Log.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Foundation/Runtime.Environment/VeltraRuntime.h"

namespace Foundation::IO {
namespace {

class LoggerImpl final : public ILogger {
public:
    explicit LoggerImpl(std::shared_ptr<const IPrinter> printer) : _printer(std::move(printer)) {}

private:
    void Echo(Priority priority, std::string_view tag, std::string_view message, fmt::format_args args) const override {
        if (priority < _printer->LoggableLevel()) return;
        // Without arguments the message is taken literally, so braces in plain text do not reach
        // the formatter, which would throw on a malformed field.
        LogLine line{priority, std::string(tag), args.get(0) ? fmt::vformat(message, args) : std::string(message)};
        if (_printer->RequiredStacktrace()) line.stack = Engine::Log::CaptureStack();
        _printer->Printf(std::move(line));
    }

    std::shared_ptr<const IPrinter> _printer;
};

class CommandReceiver final : public Runtime::ICommandLineReceiver {
public:
    // False for any other command. "-virtualLog 0" counts as handled but opens nothing, and
    // "-virtualLog 1" reports whether the console opened.
    bool OnReceiveCmd(std::span<const std::string> arguments) override {
        if (arguments.size() != 2 || arguments[0] != "-virtualLog") return false;
        if (arguments[1] != "1") return true;
        const auto& open = VirtualLogCat::AttachedConsole().open;
        return open && open();
    }
};

}  // namespace

// Null without adapters, which BuildLogger turns into an exception.
std::shared_ptr<IPrinter> LogBuilder::BuildOnly() const {
    return _adapters.empty() ? nullptr : std::make_shared<LoggerPrinter>(_adapters);
}

std::shared_ptr<ILogger> LogBuilder::BuildLogger() const {
    auto printer = BuildOnly();
    if (!printer) throw std::invalid_argument("Please configure at least one LogAdapter instance");
    return std::make_shared<LoggerImpl>(std::move(printer));
}

LogBuilder Log::Builder(const std::function<LogAdapters()>& adapters) {
    // The static initializer runs this on the first call only, so the receiver is injected once.
    [[maybe_unused]] static const bool initialized = [] {
        Runtime::VeltraRuntime::Install();
        Runtime::VeltraRuntime::InjectCommandLineReceiver(std::make_shared<CommandReceiver>());
        return true;
    }();
    return LogBuilder(adapters ? adapters() : LogAdapters());
}

const IPrinter& LoggerObjects::DefaultPrinter() {
    static const auto& printer = *new LoggerPrinter({std::make_shared<VirtualConsoleAdapter>("VeltraLog")});
    return printer;
}

}  // namespace Foundation::IO
