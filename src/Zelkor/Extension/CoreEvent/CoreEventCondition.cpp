/*
 * Looks up event names in a condition's group and writes conditions as one-line texts.
 */
#include "Zelkor/Extension/CoreEvent/CoreEventCondition.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zelkor::Extension::CoreEvent {

using Engine::Strings::ToText;

// Doubled braces print as single ones: {event_name:login, send_threshold:3}.
std::string EventCondition::ToString() const {
    return fmt::format("{{event_name:{0}, send_threshold:{1}}}", event_name, send_threshold);
}

bool CoreEventCondition::Contains(std::string_view eventName) const {
    return std::ranges::find(event_group, eventName, &EventCondition::event_name) != event_group.end();
}

// Leaves out adjust_key, both beginnings and event_end, so conditions that differ only in these
// give the same text.
std::string CoreEventCondition::ToString() const {
    std::string group;
    for (const EventCondition& entry : event_group) group += (group.empty() ? "" : ", ") + entry.ToString();
    return fmt::format(
        "{{event_key:{}, event_name:{}, multi_shots_rate:{}, time_limit:{}, single_event:{}, event_group:{{{}}} }}",
        EventKey(), event_name, ToText(multi_shots_rate), ToText(time_limit), ToText(single_event), group);
}

}  // namespace Zelkor::Extension::CoreEvent
