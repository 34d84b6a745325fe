// The framework's log lines pass from a service's logger through its area's logger to an output stage, and each of the
// three has a mask. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Assets/Field.h"

namespace Zelkor::Core::Log {

// One flag is a level, and any combination a mask.
enum class LogLevel : std::int32_t { None = 0, Debug = 1, Info = 2, Warn = 4, Error = 8, Fatal = 16, All = -1 };
ENUM_NAMES(LogLevel, None, Debug, Info, Warn, Error, Fatal, All)

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return LogLevel{static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)};
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return LogLevel{static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)};
}
constexpr bool Overlaps(LogLevel a, LogLevel b) {
    return (a & b) != LogLevel::None;
}

// A mask is authored as a name, a list of names or a number.
void ReadField(const Engine::Field& field, LogLevel& mask);

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view log, Log::LogLevel level) const = 0;

    std::string Tag;
    Log::LogLevel LogLevel;

protected:
    ILogger(std::string tag, Log::LogLevel mask) : Tag(std::move(tag)), LogLevel(mask) {}
};

// The output stage. A line whose action is empty is dropped.
struct Logger {
    Logger();
    void Log(std::string_view log, Log::LogLevel level) const;

    Log::LogLevel LogLevel = Log::LogLevel::All;
    std::function<void(std::string_view)> LogAction;
    std::function<void(std::string_view)> LogErrorAction;
    std::function<void(std::string_view)> LogWarningAction;
};

// The logger of a module or an extension. Its output stage starts with the same mask, and alone decides.
class AreaLogger : public ILogger {
public:
    AreaLogger(std::string tag, Log::LogLevel mask);
    void Log(std::string_view log, Log::LogLevel level) const override;

    Log::Logger Logger;
};

class ServiceLogger : public ILogger {
public:
    // How much of a line's level the mask must have.
    enum class Needs { AnyBit, EveryBit };

    ServiceLogger(std::string tag, Log::LogLevel mask, const ILogger& area, Needs needs);
    void Log(std::string_view log, Log::LogLevel level) const override;

private:
    const ILogger& _area;
    Needs _needs;
};

}  // namespace Zelkor::Core::Log
