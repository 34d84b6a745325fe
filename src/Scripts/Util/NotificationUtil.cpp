/*
 * Schedules a week of reminders through the notification service. RegisterNotifications cancels
 * the old ones and then walks one index from 0 to 13, where index / 2 is the day and index % 2 the
 * slot. The time and both text keys are worked out from that index. Titles and bodies are fixed
 * when scheduled, so a change of language needs another call.
 */
#include "Scripts/Util/NotificationUtil.h"

#include <array>
#include <ctime>
#include <stdexcept>

#include <fmt/chrono.h>

#include "Scripts/Util/LocaleUtil.h"
#include "Scripts/Util/LogUtils.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Notifications/INotifications.h"

namespace Quillmere::Scripts::Util::NotificationUtil {
namespace {

// The order must match tm_wday, where Sunday is 0. The spellings, "tues" and "thur" included, are
// part of the text keys.
constexpr std::array Days{"sun", "mon", "tues", "wed", "thur", "fri", "sat"};
constexpr std::array SlotHours{16, 20};
constexpr int DaysPerWeek = Days.size();
constexpr int SlotsPerDay = SlotHours.size();
constexpr int ReminderCount = DaysPerWeek * SlotsPerDay;

Zelkor::Notifications::INotifications& NotiService() {
    return Zelkor::Core::Zel::Require<Zelkor::Notifications::INotifications>();
}

// The key counts slots from 1: index 5 is day 2 and slot 1, so its title key is
// "Notification_tues_2_title".
std::string Key(int index, std::string_view part) {
    if (index < 0 || index >= ReminderCount) throw std::out_of_range(fmt::format("index: no reminder {}", index));
    return fmt::format("Notification_{}_{}_{}", Days[index / SlotsPerDay], index % SlotsPerDay + 1, part);
}

}  // namespace

void RegisterNotifications() {
    NotiService().CancelAllNotifications();
    NotiService().CancelAllPendingNotifications();
    for (int index = 0; index < ReminderCount; ++index) {
        const Clock::UtcTime time = CalculateTime(index / SlotsPerDay, index % SlotsPerDay);
        // A key without a text gives an empty title or body, and the reminder is scheduled all the
        // same.
        const std::string title = LocaleUtil::GetLocalText(GetNotiTitleKey(index)).value_or("");
        const std::string body = LocaleUtil::GetLocalText(GetNotiDesKey(index)).value_or("");
        BuildAndroidNotification(title, body, time);
        LogUtils::NotificationLog(fmt::format("Register notification in {:%F %T}Z, title is {}, body is {}",
                                              fmt::localtime(std::chrono::system_clock::to_time_t(time)), title, body));
    }
}

Clock::UtcTime CalculateTime(int dayOfWeek, int index) {
    const int hour = SlotHours.at(index);
    std::tm time = Clock::LocalNow();
    int days = dayOfWeek - time.tm_wday;
    // On a Wednesday at 17:30, Wednesday's slot 0 gives 0 days, but 17 >= 16 moves it to 7, while
    // slot 1 stays today. Monday gives 1 - 3 = -2 and becomes 5.
    if (days < 0 || (days == 0 && time.tm_hour >= hour)) days += DaysPerWeek;

    // By the calendar, since a day on which the clocks change is not 24 hours long.
    time.tm_mday += days;
    time.tm_hour = hour;
    time.tm_min = time.tm_sec = 0;
    // Lets mktime decide whether summer time holds on the target day. It also carries a tm_mday
    // past the month's end, such as 34, into the next month.
    time.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&time));
}

std::string GetNotiTitleKey(int index) {
    return Key(index, "title");
}

std::string GetNotiDesKey(int index) {
    return Key(index, "des");
}

void BuildAndroidNotification(std::string title, std::string body, Clock::UtcTime time) {
    constexpr int AnyId = -1;
    NotiService()
        .CreateNotification(std::move(title), std::move(body))
        .BadgeNumber(1)
        .PutExtra("item1", "item2")
        .BuildForAndroid(AnyId)
        .SendAtTime(time);
}

}  // namespace Quillmere::Scripts::Util::NotificationUtil
