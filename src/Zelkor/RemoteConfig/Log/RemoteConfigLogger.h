/*
 * Declares where the remote configuration code gets its area logger and its tagged, masked service
 * loggers.
 */
#pragma once

#include "Zelkor/Core/Log/Logger.h"

namespace Zelkor::RemoteConfig::Log {

struct RemoteConfigLogger {
    static Core::Log::AreaLogger& Instance();
    static Core::Log::ServiceLogger ForService(std::string tag, Core::Log::LogLevel mask);
};

}  // namespace Zelkor::RemoteConfig::Log
