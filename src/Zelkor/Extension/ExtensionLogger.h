// The area logger of a reporting extension. Main thread only.
#pragma once

#include "Zelkor/Core/Log/AreaLoggerOf.h"
#include "Zelkor/Extension/ConditionRules.h"

namespace Zelkor::Extension {

// One shared logger with the tag, masked by the `LogLevel` of the settings asset of class Setting (None without one).
template <class Setting, StoredKey Tag>
struct ExtensionLogger {
    static Core::Log::AreaLogger& Instance() { return Core::Log::AreaLoggerOf<Setting>(Tag.Text); }

    static void Debug(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Debug); }
    static void Info(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Info); }
    static void Warn(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Warn); }
    static void Error(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Error); }
};

}  // namespace Zelkor::Extension
