// The phone's local notifications, a service of Device/Services.h. Call it on the main thread; it reports on another.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Time.h"

namespace Device {

class LocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;
        bool canBypassDoNotDisturb = false;
        bool canShowBadge = false;
        bool lights = false;
        bool vibration = false;
        int lockScreenVisibility = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        Engine::Clock::UtcTime fireTime;
        int number = -1;
        bool autoCancel = false;
        std::string intentData;
    };

    // A notification as the system hands it back.
    struct Intent {
        int id = 0;
        std::string channel;
        Notification notification;
    };

    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Gives the id that it chose.
    virtual int Send(const Notification& notification, const std::string& channel) = 0;
    virtual void SendWithId(const Notification& notification, const std::string& channel, int id) = 0;
    // Those on display too.
    virtual void CancelAll() = 0;
    virtual void CancelAllScheduled() = 0;

    // The one that the user opened the app from.
    virtual std::optional<Intent> LastIntent() = 0;
    // For those that fire while the app runs.
    virtual void Listen(std::function<void(const Intent&)> onReceived) = 0;
};

}  // namespace Device
