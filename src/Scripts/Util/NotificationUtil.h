// The weekly reminders to come back and play: two a day, at 16:00 and 20:00 local time. Main thread only.
#pragma once

#include <string>

#include "Engine/Core/Time.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util::NotificationUtil {

// Replaces all earlier reminders by those of the coming seven days, in the current language.
void RegisterNotifications();

// When slot `index` (0 or 1) of that day (Sunday is 0) comes next. One whose hour has begun comes next week.
Clock::UtcTime CalculateTime(int dayOfWeek, int index);

// `index` counts the week's reminders from Sunday's first. Throws out_of_range unless it is from 0 to 13.
std::string GetNotiTitleKey(int index);
std::string GetNotiDesKey(int index);

void BuildAndroidNotification(std::string title, std::string body, Clock::UtcTime time);
// Only Android has reminders.
inline void BuildIphoneNotification(std::string /*title*/, std::string /*body*/, Clock::UtcTime /*time*/) {}

}  // namespace Quillmere::Scripts::Util::NotificationUtil
