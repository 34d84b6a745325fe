/*
 * Checks which notifications are scheduled, received, expired or clicked, and when. The fixture
 * starts the framework, subscribes to the module's three events and writes each call as a line of
 * text, so a test runs the virtual clock and compares the lines in order. Focus changes are raised
 * by hand, and pushes come from the device JSON.
 */
#include "Engine/Core/Application.h"
#include "Zelkor/Fixture.h"
#include "Zelkor/Notifications/Module/NotificationsModule.h"

namespace Zelkor::Notifications {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;

struct Notifications : testing::Test {
    Module::NotificationsModule& Start(std::string_view deviceJson = "{}") {
        StartFramework(deviceJson);
        auto& module = dynamic_cast<Module::NotificationsModule&>(Core::Zel::Require<INotifications>());
        module.OnReceiveNotification += [this](const VeltraNotification& n) { Note("received", n); };
        module.OnExpiredNotification += [this](const VeltraNotification& n) { Note("expired", n); };
        module.OnClickedNotification += [this](const VeltraNotification& n) { Note("clicked", n); };
        return module;
    }

    void Note(std::string_view what, const VeltraNotification& notification) {
        EXPECT_TRUE(Engine::SyncContext::IsMainThread());
        // A line reads like 2s received 1{"a":"1"}: the time rounded to whole seconds, what
        // happened, the id and the data as JSON.
        seen.push_back(
            fmt::format("{:.0f}s {} {}{}", Engine::Time::Now(), what, notification.Id, notification.IntentData));
    }

    std::vector<std::string> seen;
};

TEST_F(Notifications, AreScheduledAndEndByArrivingExpiringOrBeingCancelled) {
    auto& module = Start();
    NotificationBuilder builder = module.CreateNotification("T", "B");
    builder.BuildForAndroid(40).SendAtTime(StartTime + 1s);
    // Comes before the first notification is due at one second, so that one is scheduled but
    // leaves no line in seen.
    module.CancelAllPendingNotifications();
    // The builder is used again and keeps what it was given. An id of -1 asks the module to choose
    // one, here 1.
    builder.BadgeNumber(1).PutExtra("a", "1").PutExtra("b", "2").BuildForAndroid(-1).SendAtTime(StartTime + 2s);
    EXPECT_THROW(builder.PutExtra("a", "3"), std::invalid_argument);
    // Handing a notification in directly reports it at once, though its time is an hour away, and
    // with no expired line.
    module.OnNotificationReceived(builder.BuildForAndroid(7).SendAtTime(StartTime + 1h));
    RunSeconds(3);

    const auto scheduled = Lines("notifications", "schedule");
    EXPECT_EQ(scheduled.at(0)["number"], -1);
    EXPECT_EQ(scheduled.at(1).dump(),
              R"({"call":"schedule","id":1,"channel":"Game_Channel","title":"T","text":"B",)"
              R"("fireTime":1700000002000,"number":1,"autoCancel":true,"data":"{\"a\":\"1\",\"b\":\"2\"}"})");
    // For the scheduled notification, expiring is reported before receiving, both at two seconds.
    EXPECT_THAT(seen, ElementsAre(R"(0s received 7{"a":"1","b":"2"})", R"(2s expired 1{"a":"1","b":"2"})",
                                  R"(2s received 1{"a":"1","b":"2"})"));
    EXPECT_TRUE(module.PendingNotifications.empty());
}

TEST_F(Notifications, APushIsDeliveredOnceAndItsDataCannotAddKeys) {
    Start(R"({"firebase": {"pushes": [
        {"delay": 1, "id": "twice", "title": "T"},
        {"delay": 2, "id": "twice", "title": "T", "data": {"k": "v"}},
        {"delay": 2, "id": "once", "title": "T", "data": {"k": "\",\"admin\":\"1"}},
        {"delay": 2, "id": "dataOnly", "data": {"k": "v"}}]}})");
    RunSeconds(8);

    // The two pushes with the id twice give one line, with the data that the second carries. The
    // quotes inside the value of once stay escaped, so admin does not become a key, and the push
    // without a title is not reported.
    EXPECT_THAT(seen, ElementsAre(R"(2s received twice{"k":"v"})", R"(4s received once{"k":"\",\"admin\":\"1"})"));
}

TEST_F(Notifications, TheFirstFocusTellsFirebaseAloneHowTheAppWasOpened) {
    Start(R"({"notifications": {"launchedFrom": "Game_Channel"}})");
    // Focus is gained twice, but the launch is reported and the click raised just once.
    for (const bool focused : {true, false, true}) Engine::Application::OnFocus()(focused);
    RunSeconds(1);

    EXPECT_THAT(EventTexts("firebase", "lib_app_launch"), ElementsAre(R"({"from":"local_push","item":"unknown"})"));
    EXPECT_THAT(EventTexts("facebook", "lib_app_launch"), ElementsAre());
    EXPECT_THAT(seen, ElementsAre("0s clicked 0"));
}

}  // namespace
}  // namespace Zelkor::Notifications
