// The user-value extension's settings asset, and its logger. Main thread only.
#pragma once

#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Extension::UserValueEvent {

struct UserValueEventSetting : Core::Setting::ExtensionSetting {
    static constexpr auto ECpmRecordStoragePath = "Zel_Storage_ECpmRecord";

    void Read(Engine::Field fields);

    std::string RemoteConfigKey = "user_value_event_config";
    std::string UserValueRecordStoragePath = "UserValueRecord";
    std::string UserValueConditionsStoragePath = "UserValueConditions";
    std::string ECpmRemoteConfigKey = "ecpm_event_config";
};

struct UserValueEventLogger {
    static Core::Log::AreaLogger& Instance();

    static void Debug(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Debug); }
    static void Info(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Info); }
    static void Warn(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Warn); }
    static void Error(std::string_view line) { Instance().Log(line, Core::Log::LogLevel::Error); }
};

}  // namespace Zelkor::Extension::UserValueEvent
