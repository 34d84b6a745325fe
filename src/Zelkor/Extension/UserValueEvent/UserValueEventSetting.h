// The user-value extension's settings asset, and its logger. Main thread only.
#pragma once

#include "Zelkor/Core/Setting/Settings.h"
#include "Zelkor/Extension/ExtensionLogger.h"

namespace Zelkor::Extension::UserValueEvent {

struct UserValueEventSetting : Core::Setting::ExtensionSetting {
    // Not among the fields that Read takes from the asset. Being static, it can initialize the
    // reporter's `_eCpmCollector` without a settings object.
    static constexpr auto ECpmRecordStoragePath = "Zel_Storage_ECpmRecord";

    void Read(Engine::Field fields);

    // The text under this key is a list of conditions, while that under `ECpmRemoteConfigKey` is
    // one object holding up to four lists.
    std::string RemoteConfigKey = "user_value_event_config";
    std::string UserValueRecordStoragePath = "UserValueRecord";
    std::string UserValueConditionsStoragePath = "UserValueConditions";
    std::string ECpmRemoteConfigKey = "ecpm_event_config";
};

using UserValueEventLogger = ExtensionLogger<UserValueEventSetting, "ZEL_USER_VALUE_EVENT">;

}  // namespace Zelkor::Extension::UserValueEvent
