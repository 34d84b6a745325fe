#pragma once

#include <optional>
#include <string>

#include "Device/LocalNotifications.h"
#include "Engine/Core/Delegate.h"

namespace Zelkor::Notifications {

// The channel of the app's own notifications, and the source of push messages.
inline constexpr auto GameChannel = "Game_Channel";
inline constexpr auto PushSource = "fcm";

// One notification, local or pushed.
struct VeltraNotification {
    static VeltraNotification ForAndroid(const Device::LocalNotifications::Intent& intent);

    bool IsLocalNotification() const { return Source == GameChannel; }
    // Takes the source and the intent data that a second report of the same notification has.
    void UpdateNotification(const VeltraNotification& other);

    std::string Id;
    std::string Title;
    std::string Content;
    std::string IntentData;
    std::string Source;
    std::optional<int> BadgeNumber;
    std::optional<Engine::Clock::UtcTime> SendTime;
    // Called when a scheduled notification is received.
    Engine::Action OnFired;
};

}  // namespace Zelkor::Notifications
