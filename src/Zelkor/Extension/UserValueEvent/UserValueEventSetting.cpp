/*
 * Reads the user-value settings asset: the base class's fields first, then the two remote keys and
 * the two storage paths.
 */
#include "Zelkor/Extension/UserValueEvent/UserValueEventSetting.h"

namespace Zelkor::Extension::UserValueEvent {

void UserValueEventSetting::Read(Engine::Field fields) {
    ExtensionSetting::Read(fields);
    fields("RemoteConfigKey", RemoteConfigKey);
    fields("UserValueRecordStoragePath", UserValueRecordStoragePath);
    fields("UserValueConditionsStoragePath", UserValueConditionsStoragePath);
    fields("ECpmRemoteConfigKey", ECpmRemoteConfigKey);
}

}  // namespace Zelkor::Extension::UserValueEvent
