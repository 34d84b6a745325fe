// The core-event extension's settings asset, and its logger. Main thread only.
#pragma once

#include "Zelkor/Core/Setting/Settings.h"
#include "Zelkor/Extension/ExtensionLogger.h"

namespace Zelkor::Extension::CoreEvent {

struct CoreEventSetting : Core::Setting::ExtensionSetting {
    void Read(Engine::Field fields);

    std::string RemoteConfigKey = "core_event_config";
    std::string CoreEventRecordStoragePath = "CoreEventRecord";
    std::string CoreEventConditionsStoragePath = "CoreEventConditions";
};

using CoreEventLogger = ExtensionLogger<CoreEventSetting, "ZEL_CORE_EVENT">;

}  // namespace Zelkor::Extension::CoreEvent
