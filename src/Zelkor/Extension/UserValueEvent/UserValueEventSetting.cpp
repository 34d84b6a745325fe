#include "Zelkor/Extension/UserValueEvent/UserValueEventSetting.h"

#include "Zelkor/Core/Log/AreaLoggerOf.h"

namespace Zelkor::Extension::UserValueEvent {

void UserValueEventSetting::Read(Engine::Field fields) {
    ExtensionSetting::Read(fields);
    fields("RemoteConfigKey", RemoteConfigKey);
    fields("UserValueRecordStoragePath", UserValueRecordStoragePath);
    fields("UserValueConditionsStoragePath", UserValueConditionsStoragePath);
    fields("ECpmRemoteConfigKey", ECpmRemoteConfigKey);
}

Core::Log::AreaLogger& UserValueEventLogger::Instance() {
    return Core::Log::AreaLoggerOf<UserValueEventSetting>("ZEL_USER_VALUE_EVENT");
}

}  // namespace Zelkor::Extension::UserValueEvent
