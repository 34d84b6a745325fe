// Keeps track of what this process has scheduled and of what arrives, and reports how the app was opened.
// Main thread only.
#pragma once

#include <map>

#include "Engine/Core/Routine.h"
#include "Zelkor/Analysis/ICondition.h"
#include "Zelkor/Core/Module.h"
#include "Zelkor/Notifications/INotifications.h"
#include "Zelkor/Notifications/Setting/NotificationsSetting.h"

namespace Zelkor::Notifications::Module {

// What the services see of the module.
class INotificationsModule : public virtual Core::IModule, public INotifications {
public:
    // A push message is delivered once: at its second report, or else two seconds after its first.
    virtual void OnNotificationReceived(const VeltraNotification& notification) = 0;
};

class INotificationsService : public virtual Core::IService<INotificationsModule> {
public:
    virtual void OnForeground() {}
    virtual void OnBackground() {}
};

class NotificationsModule final : public Core::ModuleBase, public INotificationsModule {
public:
    NotificationsModule();

    const Core::Setting::ModuleSetting* ModuleSetting() const override { return _setting.get(); }
    const Core::Log::ILogger& Logger() const override;

    NotificationBuilder CreateNotification(std::string title, std::string body) override;
    void CancelAllNotifications() override;
    void CancelAllPendingNotifications() override;
    void OnNotificationReceived(const VeltraNotification& notification) override;

    // Scheduled, and not yet received, expired or cancelled.
    std::vector<VeltraNotification> PendingNotifications;

    Engine::Event<const VeltraNotification&> OnReceiveNotification;
    Engine::Event<const VeltraNotification&> OnClickedNotification;
    Engine::Event<const VeltraNotification&> OnExpiredNotification;

private:
    void OnInit() override;
    void TellServices(void (INotificationsService::*hook)());
    void OnFocusChanged(bool focused);
    void DropExpired();
    Engine::Routine DeliverAfterWait(std::string id);

    std::shared_ptr<const Setting::NotificationsSetting> _setting;
    std::vector<std::unique_ptr<INotificationsService>> _services;
    std::shared_ptr<Analysis::ICondition> _analysisCondition;
    // Push messages that wait for their second report.
    std::map<std::string, VeltraNotification> _receivedNotifications;
    std::optional<std::string> _lastNotificationId;
    bool _isFirstOpened = true;
};

}  // namespace Zelkor::Notifications::Module
