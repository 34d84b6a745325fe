/*
 * Records each request for a local notification and, while the app runs, reports it to the
 * listeners when its time comes. Sending stores an intent by id and schedules a delayed answer
 * that holds it only weakly. Dropping the stored intent is thus all it takes to cancel or replace
 * a notification.
 */
#include "Device/LocalNotifications.h"
#include "Device/Services.h"
#include "StandIns/Later.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

// Shows nothing, but does report a notification whose time comes while the app runs.
class NotificationsStandIn final : public Device::LocalNotifications {
public:
    explicit NotificationsStandIn(Engine::Field section) : _script(Script::Of(section, "notifications")) {
        // Plays a start from a tapped notification. The last intent is set only here, so
        // notifications that fire later do not change it.
        if (std::string channel; section("launchedFrom", channel)) _lastIntent = Intent{.id = 0, .channel = channel};
    }

    void RegisterChannel(const Channel& channel) override {
        Record({{"call", "registerChannel"},
                {"id", channel.id},
                {"name", channel.name},
                {"importance", channel.importance}});
    }

    int Send(const Notification& notification, const std::string& channel) override {
        // Ids count up from 1. Those that callers choose themselves through SendWithId do not
        // advance the counter, so they can coincide with one given out here.
        SendWithId(notification, channel, ++_lastId);
        return _lastId;
    }

    void SendWithId(const Notification& notification, const std::string& channel, int id) override {
        using namespace std::chrono;
        Record({{"call", "schedule"},
                {"id", id},
                {"channel", channel},
                {"title", notification.title},
                {"text", notification.text},
                {"fireTime", floor<milliseconds>(notification.fireTime.time_since_epoch()).count()},
                {"number", notification.number},
                {"autoCancel", notification.autoCancel},
                {"data", notification.intentData}});
        // The request is in the outbox by now, but with any other outcome nothing is scheduled,
        // and Send still returns an id.
        if (_script.outcome != Outcome::Ok) return;

        // Sending again with the same id releases the earlier intent, so its pending answer finds
        // nothing and stays silent.
        const auto intent = _scheduled[id] = std::make_shared<const Intent>(Intent{id, channel, notification});
        const double wait = duration<double>(notification.fireTime - Engine::Clock::UtcNow()).count();
        // A time in the past counts as no wait: due 5 seconds ago with a script delay of 0.5, it
        // fires in 0.5 seconds. The answer shares ownership of the event, which therefore exists
        // even if this object is gone.
        Later(std::max(wait, 0.0) + _script.delay, [weak = std::weak_ptr(intent), received = _received] {
            if (const auto fired = weak.lock()) (*received)(*fired);
        });
    }

    void CancelAll() override { Cancel("cancelAll"); }
    void CancelAllScheduled() override { Cancel("cancelAllScheduled"); }

    std::optional<Intent> LastIntent() override { return _lastIntent; }
    void Listen(std::function<void(const Intent&)> onReceived) override { *_received += std::move(onReceived); }

private:
    void Record(const Engine::Json& record) const {
        _script.Enter();
        Outbox::Append("notifications", record);
    }

    // Both ways of cancelling clear the same map and differ only in the recorded name.
    void Cancel(const char* call) {
        Record({{"call", call}});
        _scheduled.clear();
    }

    Script _script;
    std::optional<Intent> _lastIntent;
    int _lastId = 0;
    std::map<int, std::shared_ptr<const Intent>> _scheduled;
    std::shared_ptr<Engine::Event<const Intent&>> _received = std::make_shared<Engine::Event<const Intent&>>();
};

}  // namespace

void InstallNotifications(Engine::Field device) {
    WithSection(device, "notifications", [](Engine::Field section) {
        Device::Provide<Device::LocalNotifications>(std::make_shared<NotificationsStandIn>(section));
    });
}

}  // namespace StandIns
