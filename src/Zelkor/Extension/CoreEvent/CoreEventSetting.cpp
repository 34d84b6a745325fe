/*
 * Reads the core-event settings asset: the base class's fields first, then the remote key and the
 * two storage paths.
 */
#include "Zelkor/Extension/CoreEvent/CoreEventSetting.h"

namespace Zelkor::Extension::CoreEvent {

void CoreEventSetting::Read(Engine::Field fields) {
    ExtensionSetting::Read(fields);
    fields("RemoteConfigKey", RemoteConfigKey);
    fields("CoreEventRecordStoragePath", CoreEventRecordStoragePath);
    fields("CoreEventConditionsStoragePath", CoreEventConditionsStoragePath);
}

}  // namespace Zelkor::Extension::CoreEvent
