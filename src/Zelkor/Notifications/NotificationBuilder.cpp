/*
 * Turns a title, a body and extras into a platform record, then schedules it. BuildForAndroid
 * copies the builder's values, so later changes to the builder do not reach a sender already
 * built. SendAtTime hands the record to the platform and enters it in the module's pending list.
 */
#include "Zelkor/Notifications/NotificationBuilder.h"

#include <fmt/format.h>

#include "Device/Services.h"
#include "Zelkor/Notifications/Module/NotificationsModule.h"

namespace Zelkor::Notifications {

VeltraNotification AndroidNotificationSender::SendAtTime(Engine::Clock::UtcTime time) {
    _notification.fireTime = time;
    const std::string channel = ChannelName.empty() ? GameChannel : ChannelName;
    auto& platform = Device::Get<Device::LocalNotifications>();
    int id = NotificationId;
    if (id < 0) {
        // The id that the platform chose goes into the pending entry, which is how the arrival is
        // matched later.
        id = platform.Send(_notification, channel);
    } else {
        platform.SendWithId(_notification, channel, id);
    }
    // The caller gets a copy, so changing it leaves the pending entry as it is.
    return _module->PendingNotifications.emplace_back(VeltraNotification::ForAndroid({id, channel, _notification}));
}

NotificationBuilder& NotificationBuilder::PutExtra(const std::string& key, std::string value) {
    if (!_extras.TryAdd(key, std::move(value))) throw std::invalid_argument("There already is an extra named " + key);
    return *this;
}

NotificationBuilder& NotificationBuilder::BadgeNumber(int number) {
    _badgeNumber = number;
    return *this;
}

AndroidNotificationSender NotificationBuilder::BuildForAndroid(int notificationId) const {
    Device::LocalNotifications::Notification record{.title = _title, .text = _body, .autoCancel = true};
    // The initial -1, like 0, leaves the record's number unset.
    if (_badgeNumber >= 1) record.number = _badgeNumber;

    std::vector<std::string> pairs;
    for (const auto& [key, value] : _extras) pairs.push_back(fmt::format(R"("{}":"{}")", key, value));
    // Extras a=1 and b=2 become {"a":"1","b":"2"}.
    if (!pairs.empty()) record.intentData = fmt::format("{{{}}}", fmt::join(pairs, ","));
    return {std::move(record), notificationId, *_module};
}

}  // namespace Zelkor::Notifications
