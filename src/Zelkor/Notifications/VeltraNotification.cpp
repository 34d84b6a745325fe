/*
 * Builds a notification from a platform intent, and merges a second report into the first.
 */
#include "Zelkor/Notifications/VeltraNotification.h"

namespace Zelkor::Notifications {

VeltraNotification VeltraNotification::ForAndroid(const Device::LocalNotifications::Intent& intent) {
    const auto& record = intent.notification;
    // The order is that of the members in the header. OnFired stays empty.
    return {std::to_string(intent.id),
            record.title,
            record.text,
            record.intentData,
            intent.channel,
            record.number,
            record.fireTime};
}

void VeltraNotification::UpdateNotification(const VeltraNotification& other) {
    if (other.Id != Id) return;
    // An empty value in the second report does not wipe out that of the first.
    if (!other.Source.empty()) Source = other.Source;
    if (!other.IntentData.empty()) IntentData = other.IntentData;
}

}  // namespace Zelkor::Notifications
