/*
 * Decides whether an event's time window is still open. Test takes a starting moment from the user
 * profile or from the event's own stored first send, adds the duration and compares the sum with
 * the present time.
 */
#include "Zelkor/Analysis/Module/PeriodCondition.h"

#include "Foundation/Archive/Archives.h"
#include "Zelkor/Analysis/ICE/UserProfile.h"
#include "Zelkor/Core/Utils/TimeUtil.h"

namespace Zelkor::Analysis::Module::PeriodCondition {
namespace {

using Core::Utils::TimeUtil::TimeMilliseconds;

std::int64_t FirstSendTime(const std::string& eventName) {
    using namespace Foundation::Archive;
    const auto archive = Archives::GetArchive<IPreferenceArchive>("analysis_send_time");
    // Zero or less counts as not stored. Once set, the time stays put, so later sends don't move
    // the window.
    if (archive->GetLong(eventName) <= 0) archive->SetLong(eventName, TimeMilliseconds());
    return archive->GetLong(eventName);
}

}  // namespace

bool Test(const Setting::ConfigKeyValue& window) {
    if (!window.IsWindow()) return false;
    // Unsigned, so that an absurd duration wraps and is not undefined.
    const auto start = static_cast<std::uint64_t>(GetTimestampByTickType(window.TickType, window.Key));
    // Duration is in hours: 24 gives 86,400,000 ms after the start, and that last millisecond
    // still counts as open. A start of -1, meaning no profile, with a duration of 24 ends in early
    // 1970, so the window is closed.
    return static_cast<std::int64_t>(start + static_cast<std::uint64_t>(window.Duration) * 3'600'000) >=
           TimeMilliseconds();
}

std::int64_t GetTimestampByTickType(Setting::TickType type, const std::string& eventName) {
    switch (type) {
        case Setting::TickType::FirstOpenTime:
            return ICE::UserProfile::GetFirstOpenTime();
        case Setting::TickType::FirstInstallTime:
            return ICE::UserProfile::GetFirstInstallTime();
        case Setting::TickType::LastUpdateTime:
            return ICE::UserProfile::GetLastUpdateTime();
        case Setting::TickType::FirstSendTime:
            return FirstSendTime(eventName);
    }
    // Reached when the setting holds a number outside the enum.
    throw std::out_of_range("type");
}

}  // namespace Zelkor::Analysis::Module::PeriodCondition
