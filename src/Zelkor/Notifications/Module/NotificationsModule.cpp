/*
 * Ties scheduled and pushed notifications to the events that the app listens to. The sender adds
 * to PendingNotifications; an entry leaves the list when its notification is received, when
 * DropExpired finds its time past, or when it is cancelled. The services bring arrivals to
 * OnNotificationReceived, which delivers a local one at once and holds a push message for its
 * second report. A gain of focus is where clicks are found and the launch is reported.
 */
#include "Zelkor/Notifications/Module/NotificationsModule.h"

#include "Device/Services.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Foundation/Initializer/IContext.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Notifications/Log/NotificationsLogger.h"
#include "Zelkor/Notifications/Service/Services.h"

namespace Zelkor::Notifications::Module {
namespace {

using Core::Setting::BlockOf;
using Setting::NotificationsSetting;

constexpr double SecondReportSeconds = 2;

Foundation::Initializer::IContext& Context() {
    return Foundation::Initializer::IContext::VeltraContext::Instance();
}

}  // namespace

NotificationsModule::NotificationsModule() : _setting(Core::Zel::ResolveSetting<NotificationsSetting>()) {}

const Core::Log::ILogger& NotificationsModule::Logger() const {
    return Log::NotificationsLogger::Instance();
}

void NotificationsModule::OnInit() {
    using Analysis::Service::Platform;
    _analysisCondition = Core::Zel::Require<Analysis::IAnalysis>().CreateCondition(
        [](Platform platform) { return platform == Platform::Firebase; });

    _services.push_back(
        std::make_unique<Service::FirebaseService>(BlockOf(_setting, &NotificationsSetting::FirebaseSetting)));
    _services.push_back(
        std::make_unique<Service::AndroidService>(BlockOf(_setting, &NotificationsSetting::AndroidSetting)));
    for (const auto& service : _services) service->Init(*this);

    Engine::Application::OnFocus() += [this](bool focused) { Engine::LogExceptions([&] { OnFocusChanged(focused); }); };
    Context().AddOnUpdateEvent({this, &NotificationsModule::DropExpired});
    SetStatus(Core::ModuleStatus::Initialized);
    // The services hear of the foreground at start-up too, without waiting for a change of focus.
    TellServices(&INotificationsService::OnForeground);
}

NotificationBuilder NotificationsModule::CreateNotification(std::string title, std::string body) {
    return {*this, std::move(title), std::move(body)};
}

void NotificationsModule::CancelAllNotifications() {
    PendingNotifications.clear();
    Device::Get<Device::LocalNotifications>().CancelAll();
}

void NotificationsModule::CancelAllPendingNotifications() {
    PendingNotifications.clear();
    Device::Get<Device::LocalNotifications>().CancelAllScheduled();
}

void NotificationsModule::OnNotificationReceived(const VeltraNotification& notification) {
    const std::string& id = notification.Id;
    // Searched from the back, so that of several entries with one id the latest is taken.
    const auto pending =
        std::ranges::find(PendingNotifications.rbegin(), PendingNotifications.rend(), id, &VeltraNotification::Id);
    const bool wasPending = pending != PendingNotifications.rend();
    if (wasPending) {
        // Copied because the erase destroys the entry, and called after the erase because the
        // callback may change the list and leave the iterator invalid.
        const Engine::Action onFired = pending->OnFired;
        // The base of a reverse iterator lies one past its element, hence the step: in a list of
        // three, a match at index 1 has base 2, and its successor has base 1.
        PendingNotifications.erase(std::next(pending).base());
        onFired();
    }

    // Taken out whatever follows, so that a DeliverAfterWait still waiting for this report finds
    // nothing and does not deliver it again.
    auto firstReport = _receivedNotifications.extract(id);
    if (wasPending || notification.IsLocalNotification()) {
        OnReceiveNotification(notification);
    } else if (firstReport) {
        firstReport.mapped().UpdateNotification(notification);
        OnReceiveNotification(firstReport.mapped());
    } else {
        _receivedNotifications.emplace(id, notification);
        Context().StartCoroutine(DeliverAfterWait(id));
    }
}

// The id is taken by value because the coroutine outlives the call that started it.
Engine::Routine NotificationsModule::DeliverAfterWait(std::string id) {
    co_yield Engine::WaitForSeconds{SecondReportSeconds};
    if (const auto waiting = _receivedNotifications.extract(id)) OnReceiveNotification(waiting.mapped());
}

void NotificationsModule::TellServices(void (INotificationsService::*hook)()) {
    for (auto* service : GetServices<INotificationsModule>()) {
        if (auto* listener = dynamic_cast<INotificationsService*>(service)) (listener->*hook)();
    }
}

void NotificationsModule::OnFocusChanged(bool focused) {
    TellServices(focused ? &INotificationsService::OnForeground : &INotificationsService::OnBackground);
    if (!focused) return;

    const bool first = std::exchange(_isFirstOpened, false);
    const char* from = "other";
    if (const auto intent = Device::Get<Device::LocalNotifications>().LastIntent()) {
        const auto clicked = VeltraNotification::ForAndroid(*intent);
        from = clicked.IsLocalNotification() ? "local_push" : PushSource;
        // The same intent may be found again at a later focus. An id equal to the last one raises
        // no click, and the empty optional at the start differs from any id.
        if (std::exchange(_lastNotificationId, clicked.Id) != clicked.Id) OnClickedNotification(clicked);
    }
    // Sent at the first gain of focus only, with "other" when there is no intent.
    if (first)
        Analysis::AnalysisExtension::SendEvent(*_analysisCondition, "lib_app_launch",
                                               {{"from", from}, {"item", "unknown"}});
}

void NotificationsModule::DropExpired() {
    const auto now = Engine::Clock::UtcNow();
    // A listener may shorten the list.
    for (std::size_t i = PendingNotifications.size(); i-- > 0; i = std::min(i, PendingNotifications.size())) {
        // An entry without a time never expires. If a listener cuts the list to two entries while
        // i is 4, i becomes 2 and index 1 is looked at next.
        if (!PendingNotifications[i].SendTime || *PendingNotifications[i].SendTime >= now) continue;
        const VeltraNotification expired = std::move(PendingNotifications[i]);
        PendingNotifications.erase(PendingNotifications.begin() + i);
        OnExpiredNotification(expired);
    }
}

}  // namespace Zelkor::Notifications::Module
