/*
 * A line passes from ServiceLogger through AreaLogger to Logger, and each tests its level before
 * formatting it. The tags are put in front on the way, the area's first. Logger then picks one of
 * its three actions by the level.
 */
#include "Zelkor/Core/Log/Logger.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Zelkor::Core::Log {

void ReadField(const Engine::Field& field, LogLevel& mask) {
    if (field.Value().is_number()) {
        mask = LogLevel{field.As<int>()};
    } else if (field.Value().is_array()) {
        // A list replaces the default instead of adding to it, so an empty one leaves no level on.
        mask = LogLevel::None;
        for (const Engine::Field& item : field.Items()) mask = mask | item.As<LogLevel>();
    } else {
        // Qualified, because the bare name would call this function again.
        Engine::ReadField(field, mask);
    }
}

Logger::Logger()
    : LogAction(Engine::Log::Info), LogErrorAction(Engine::Log::Error), LogWarningAction(Engine::Log::Warning) {}

void Logger::Log(std::string_view log, Log::LogLevel level) const {
    if (!Overlaps(level, LogLevel)) return;
    if (Overlaps(level, LogLevel::Error | LogLevel::Warn)) {
        // A level of both Error and Warn goes out once, as an error.
        const auto& action = Overlaps(level, LogLevel::Error) ? LogErrorAction : LogWarningAction;
        if (action) action(log);
    } else if (LogAction) {
        LogAction(fmt::format("[{}]{}", Engine::EnumName(level), log));
    }
}

AreaLogger::AreaLogger(std::string tag, Log::LogLevel mask) : ILogger(std::move(tag), mask) {
    Logger.LogLevel = mask;
}

void AreaLogger::Log(std::string_view log, Log::LogLevel level) const {
    if (Overlaps(level, Logger.LogLevel)) Logger.Log(fmt::format("{} : {}", Tag, log), level);
}

ServiceLogger::ServiceLogger(std::string tag, Log::LogLevel mask, const ILogger& area, Needs needs)
    : ILogger(std::move(tag), mask), _area(area), _needs(needs) {}

void ServiceLogger::Log(std::string_view log, Log::LogLevel level) const {
    // For level 12 and mask 8, AnyBit passes the line and EveryBit drops it, as 12 & 8 is 8.
    const bool passes = _needs == Needs::AnyBit ? Overlaps(level, LogLevel) : (level & LogLevel) == level;
    if (passes) _area.Log(fmt::format("{:<12} : {}", Tag, log), level);
}

}  // namespace Zelkor::Core::Log
