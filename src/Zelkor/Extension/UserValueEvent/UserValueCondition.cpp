/*
 * Tests a condition against an ad's network and writes its main members as one line of text.
 */
#include "Zelkor/Extension/UserValueEvent/UserValueCondition.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zelkor::Extension::UserValueEvent {

bool UserValueCondition::IsInTargetPlatforms(int networkId) const {
    return !target_platforms || std::ranges::count(*target_platforms, networkId) > 0;
}

std::string UserValueCondition::ToString() const {
    using Engine::Strings::ToText;
    // Conditions that differ only in, say, `value_rate` or `target_platforms` give the same text.
    return fmt::format(
        "value_threshold: {}, multi_shots_rate: {}, event_name: {}, time_limit: {}, single_event:{}, "
        "activate_event_name: {}",
        ToText(value_threshold), ToText(multi_shots_rate), event_name, time_limit, ToText(single_event),
        activate_event_name);
}

}  // namespace Zelkor::Extension::UserValueEvent
