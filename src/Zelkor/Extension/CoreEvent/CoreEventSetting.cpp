#include "Zelkor/Extension/CoreEvent/CoreEventSetting.h"

#include "Zelkor/Core/Log/AreaLoggerOf.h"

namespace Zelkor::Extension::CoreEvent {

void CoreEventSetting::Read(Engine::Field fields) {
    ExtensionSetting::Read(fields);
    fields("RemoteConfigKey", RemoteConfigKey);
    fields("CoreEventRecordStoragePath", CoreEventRecordStoragePath);
    fields("CoreEventConditionsStoragePath", CoreEventConditionsStoragePath);
}

Core::Log::AreaLogger& CoreEventLogger::Instance() {
    return Core::Log::AreaLoggerOf<CoreEventSetting>("ZEL_CORE_EVENT");
}

}  // namespace Zelkor::Extension::CoreEvent
