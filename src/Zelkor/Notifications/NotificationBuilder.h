// Main thread only.
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Zelkor/Notifications/VeltraNotification.h"

namespace Zelkor::Notifications {

namespace Module {
class NotificationsModule;
}

class AndroidNotificationSender {
public:
    AndroidNotificationSender(Device::LocalNotifications::Notification notification, int id,
                              Module::NotificationsModule& module)
        : NotificationId(id), _notification(std::move(notification)), _module(&module) {}

    // Schedules it, also for a time in the past, and gives its entry in the module's pending list.
    VeltraNotification SendAtTime(Engine::Clock::UtcTime time);

    // Negative lets the platform choose.
    int NotificationId;
    // Empty for the game's channel.
    std::string ChannelName;

private:
    Device::LocalNotifications::Notification _notification;
    Module::NotificationsModule* _module;
};

class NotificationBuilder {
public:
    NotificationBuilder(Module::NotificationsModule& module, std::string title, std::string body)
        : _module(&module), _title(std::move(title)), _body(std::move(body)) {}

    // Both are written into the intent data unescaped, so neither may come from outside. Throws invalid_argument for a
    // key that was put before.
    NotificationBuilder& PutExtra(const std::string& key, std::string value);
    NotificationBuilder& BadgeNumber(int number);

    AndroidNotificationSender BuildForAndroid(int notificationId) const;

private:
    Module::NotificationsModule* _module;
    std::string _title;
    std::string _body;
    Engine::OrderedMap<std::string, std::string> _extras;
    int _badgeNumber = -1;
};

}  // namespace Zelkor::Notifications
