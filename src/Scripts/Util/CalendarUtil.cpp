/*
 * Splits a date into the fields that a month view needs and works out how many cells come before
 * the first day. InitDate must run before the cell counts are asked for, since they read the
 * fields it sets.
 */
#include "Scripts/Util/CalendarUtil.h"

#include <array>

namespace Quillmere::Scripts::Util {

std::string CalendarUtil::MonthToShortName(std::chrono::year_month_day date) {
    return MonthToShortName(int(date.year()), static_cast<int>(unsigned(date.month())));
}

std::string CalendarUtil::MonthToShortName(int /*year*/, int month) {
    static constexpr std::array Names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Month 0 gives index -1, which turns into a huge unsigned index, so at() throws for it as
    // well.
    return Names.at(month - 1);
}

void CalendarUtil::InitDate(std::chrono::year_month_day date) {
    now = date;
    Year = int(date.year());
    Month = static_cast<int>(unsigned(date.month()));
    Day = static_cast<int>(unsigned(date.day()));
    // Leap years are covered: February 2024 gives 29.
    DaysOfMonth = static_cast<int>(unsigned((date.year() / date.month() / std::chrono::last).day()));
}

int CalendarUtil::GetLastMonthDays() const {
    const std::chrono::sys_days first = std::chrono::year(Year) / Month / 1;
    // c_encoding counts from Sunday as 0, so it equals the number of cells to skip. May 2024 began
    // on a Wednesday: 3 cells before it, and 35 - 3 - 31 = 1 after.
    return static_cast<int>(std::chrono::weekday(first).c_encoding());
}

}  // namespace Quillmere::Scripts::Util
