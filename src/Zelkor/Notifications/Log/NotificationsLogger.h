/*
 * Joins the log area of the notifications, ZEL_NOTIFICATIONS, with the loggers of the single
 * services, which write under their own tag and take their mask from their own setting.
 */
#pragma once

#include "Zelkor/Core/Log/AreaLoggerOf.h"
#include "Zelkor/Notifications/Setting/NotificationsSetting.h"

namespace Zelkor::Notifications::Log {

struct NotificationsLogger {
    static Core::Log::AreaLogger& Instance() {
        return Core::Log::AreaLoggerOf<Setting::NotificationsSetting>("ZEL_NOTIFICATIONS");
    }

    static Core::Log::ServiceLogger ForService(std::string tag, const Core::Setting::ServiceSetting* setting) {
        return {std::move(tag), Core::Setting::MaskOf(setting), Instance(), Core::Log::ServiceLogger::Needs::EveryBit};
    }
};

}  // namespace Zelkor::Notifications::Log
