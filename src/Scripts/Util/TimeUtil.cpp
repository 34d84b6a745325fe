/*
 * Gives the current time as a millisecond stamp, logging it in debug packages, and parses such
 * stamps from text.
 */
#include "Scripts/Util/TimeUtil.h"

#include <fmt/chrono.h>

#include "Engine/Core/Time.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Util::TimeUtil {

std::int64_t NowToUnixTimeMilliseconds() {
    const std::int64_t now = Clock::UnixMilliseconds();
    if (LogUtils::IsEnabled()) {
        // time_t counts seconds here, so the milliseconds are missing from the log line but not
        // from the result.
        LogUtils::ApplicationLog(fmt::format("get utc now is {:%F %T}", fmt::gmtime(std::time_t{now / 1000})));
    }
    return now;
}

std::int64_t StringToUnixTimeMilliseconds(std::string_view timeStamp) {
    if (const auto stamp = Strings::Parse<std::int64_t>(timeStamp)) return *stamp;
    throw std::invalid_argument("parse time stamp error");
}

}  // namespace Quillmere::Scripts::Util::TimeUtil
