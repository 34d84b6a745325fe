// Local notifications, found with Zel::Resolve<INotifications>(). Main thread only.
//
//     notifications->CreateNotification(title, body).BadgeNumber(1).BuildForAndroid(-1).SendAtTime(time);
#pragma once

#include "Zelkor/Core/Api.h"
#include "Zelkor/Notifications/NotificationBuilder.h"

namespace Zelkor::Notifications {

class INotifications : public virtual Core::IAPI, public virtual Core::IStatus<Core::ModuleStatus> {
public:
    virtual NotificationBuilder CreateNotification(std::string title, std::string body) = 0;
    // Those on display too.
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllPendingNotifications() = 0;
};

}  // namespace Zelkor::Notifications
