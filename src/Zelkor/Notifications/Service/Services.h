// The two ways by which a notification arrives. Both bring the platform's callbacks to the main thread.
#pragma once

#include "Device/Firebase.h"
#include "Zelkor/Notifications/Module/NotificationsModule.h"

namespace Zelkor::Notifications::Service {

// Registers the game's channel, and relays the local notifications that fire while the app runs.
class AndroidService final : public Core::ServiceBase<Module::INotificationsModule>,
                             public Module::INotificationsService {
public:
    explicit AndroidService(const Setting::AndroidSetting* setting);

    // The answer is not waited for.
    void RequestAuthorization();

private:
    void OnInit() override;

    bool _authOnLaunch;
};

// Relays the push messages that carry a notification.
class FirebaseService final : public Core::ServiceBase<Module::INotificationsModule>,
                              public Module::INotificationsService {
public:
    explicit FirebaseService(const Setting::FirebaseSetting* setting);

private:
    void OnInit() override { Connect(); }
    Engine::Task<> Connect();
    void OnMessageReceived(const Device::Firebase::Message& message);
};

}  // namespace Zelkor::Notifications::Service
