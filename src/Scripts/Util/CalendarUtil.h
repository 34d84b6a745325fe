#pragma once

#include <chrono>
#include <string>

namespace Quillmere::Scripts::Util {

// A month as a calendar shows it: five weeks, each from Sunday.
struct CalendarUtil {
    // "Jan" to "Dec". Throws out_of_range for a month that is not from 1 to 12.
    static std::string MonthToShortName(std::chrono::year_month_day date);
    static std::string MonthToShortName(int year, int month);

    void InitDate(std::chrono::year_month_day date);
    // The cells before the first day, and after the last. The latter is negative when the month needs a sixth week.
    int GetLastMonthDays() const;
    int GetNextMonthDays() const { return 35 - GetLastMonthDays() - DaysOfMonth; }

    std::chrono::year_month_day now{};
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int DaysOfMonth = 0;
};

}  // namespace Quillmere::Scripts::Util
