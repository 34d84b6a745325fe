// Loggers with Android's tags and priorities. Any thread.
//
//     const auto logger = Log::Builder([] {
//         return LogAdapters{std::make_shared<LogCatAdapter2>("Mediation", "::")};
//     }).BuildLogger();
//     logger->I("banner", "loaded in {0} ms", 120);
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "Foundation/IO/LogAdapters.h"
#include "Foundation/IO/LoggerPrinter.h"

namespace Foundation::IO {

// A message is formatted ("{0}") only when there are arguments; without them its braces stay.
class ILogger {
public:
    virtual ~ILogger() = default;

    void D(std::string_view tag, std::string_view message, const auto&... args) const {
        Echo(Priority::Debug, tag, message, fmt::make_format_args(args...));
    }
    void I(std::string_view tag, std::string_view message, const auto&... args) const {
        Echo(Priority::Info, tag, message, fmt::make_format_args(args...));
    }
    void W(std::string_view tag, std::string_view message, const auto&... args) const {
        Echo(Priority::Warning, tag, message, fmt::make_format_args(args...));
    }
    void E(std::string_view tag, std::string_view message, const auto&... args) const {
        Echo(Priority::Error, tag, message, fmt::make_format_args(args...));
    }

private:
    virtual void Echo(Priority priority, std::string_view tag, std::string_view message,
                      fmt::format_args args) const = 0;
};

class LogBuilder {
public:
    explicit LogBuilder(LogAdapters adapters) : _adapters(std::move(adapters)) {}

    // Without an adapter BuildOnly gives null, and BuildLogger throws invalid_argument.
    std::shared_ptr<IPrinter> BuildOnly() const;
    std::shared_ptr<ILogger> BuildLogger() const;

private:
    LogAdapters _adapters;
};

namespace Log {

// Calls `adapters` at once. The first use also installs the runtime's command line and adds "-virtualLog" to it.
LogBuilder Builder(const std::function<LogAdapters()>& adapters);

}  // namespace Log

namespace LoggerObjects {

// Prints to the debug console, under the tag "VeltraLog".
const IPrinter& DefaultPrinter();

}  // namespace LoggerObjects
}  // namespace Foundation::IO
