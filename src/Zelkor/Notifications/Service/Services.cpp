/*
 * Connects the device's notification services with the module. Both services set up their listener
 * inside StartBackEnd and report Initialized after it; Firebase first waits for its own start, and
 * ends as InitializeFailed if that fails. The callbacks go through Post, and notifications end in
 * the module's OnNotificationReceived as a VeltraNotification. The arrival of a Firebase token is
 * only logged.
 */
#include "Zelkor/Notifications/Service/Services.h"

#include "Device/Services.h"
#include "Device/System.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "Zelkor/Core/Utils/FirebaseUtil.h"
#include "Zelkor/Notifications/Log/NotificationsLogger.h"

namespace Zelkor::Notifications::Service {

using Async::Dispatcher::VeltraSyncContext::Post;
using Core::ServiceStatus;
using Device::LocalNotifications;
using Log::NotificationsLogger;

// Without a setting the permission is not asked for at launch.
AndroidService::AndroidService(const Setting::AndroidSetting* setting)
    : ServiceBase(setting, NotificationsLogger::ForService("NotificationAndroid", setting)),
      _authOnLaunch(setting && setting->authOnLaunch) {}

void AndroidService::OnInit() {
    StartBackEnd([this] {
        auto& platform = Device::Get<LocalNotifications>();
        // This id is also what IsLocalNotification compares the source with, so a notification
        // sent on another channel does not count as local.
        platform.RegisterChannel({.id = GameChannel,
                                  .name = "Default Game Channel",
                                  .description = "Generic notifications",
                                  .canShowBadge = true,
                                  .vibration = true,
                                  .lockScreenVisibility = 1});
        if (_authOnLaunch) RequestAuthorization();
        platform.Listen([this](const LocalNotifications::Intent& intent) {
            // The intent is captured by value, since the callback may have returned by the time
            // the posted call runs.
            Post([this, intent] { Module->OnNotificationReceived(VeltraNotification::ForAndroid(intent)); });
        });
        SetStatus(ServiceStatus::Initialized);
    });
}

void AndroidService::RequestAuthorization() {
    const std::string permission = "android.permission.POST_NOTIFICATIONS";
    auto& permissions = Device::Get<Device::Permissions>();
    if (!permissions.IsGranted(permission)) permissions.Request(permission, nullptr);
}

FirebaseService::FirebaseService(const Setting::FirebaseSetting* setting)
    : ServiceBase(setting, NotificationsLogger::ForService("NotificationFirebase", setting)) {}

Engine::Task<> FirebaseService::Connect() {
    if (co_await Core::Utils::FirebaseUtil::Init() == Core::InitResult::Failure) {
        co_return SetStatus(ServiceStatus::InitializeFailed);
    }
    StartBackEnd([this] {
        Device::Get<Device::Firebase::Messaging>().Listen(
            [this](const std::string&) {
                Post([this] { Logger().Log("Received Registration Token", Core::Log::LogLevel::Debug); });
            },
            [this](const Device::Firebase::Message& message) {
                Post([this, message] { OnMessageReceived(message); });
            });
        SetStatus(ServiceStatus::Initialized);
    });
}

void FirebaseService::OnMessageReceived(const Device::Firebase::Message& message) {
    // Messages with data alone are dropped.
    if (!message.notification) return;
    // An object from the start, so that a message without data still gives an object.
    auto data = Engine::Json::object();
    for (const auto& [key, value] : message.data) data[key] = value;
    // The source marks it as pushed, which makes the module wait for a second report. SendTime is
    // the time of arrival, and a badge that does not parse counts as 0.
    Module->OnNotificationReceived({.Id = message.id,
                                    .Title = message.notification->title,
                                    .Content = message.notification->body,
                                    .IntentData = Engine::ToJsonText(data),
                                    .Source = PushSource,
                                    .BadgeNumber = Engine::Strings::Parse<int>(message.notification->badge).value_or(0),
                                    .SendTime = Engine::Clock::UtcNow()});
}

}  // namespace Zelkor::Notifications::Service
