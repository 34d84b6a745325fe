/*
 * Gives the log area of the remote configuration, ZEL_REMOTE_CONFIG, and builds service loggers on
 * top of it, with a mask that the caller passes in.
 */
#include "Zelkor/RemoteConfig/Log/RemoteConfigLogger.h"

#include "Zelkor/Core/Log/AreaLoggerOf.h"
#include "Zelkor/RemoteConfig/Setting/RemoteConfigSetting.h"

namespace Zelkor::RemoteConfig::Log {

using namespace Core::Log;

AreaLogger& RemoteConfigLogger::Instance() {
    return AreaLoggerOf<Setting::RemoteConfigSetting>("ZEL_REMOTE_CONFIG");
}

ServiceLogger RemoteConfigLogger::ForService(std::string tag, LogLevel mask) {
    return {std::move(tag), mask, Instance(), ServiceLogger::Needs::EveryBit};
}

}  // namespace Zelkor::RemoteConfig::Log
