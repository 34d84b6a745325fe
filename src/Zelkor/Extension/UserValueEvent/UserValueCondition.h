// "When the player's ads have earned this much, send that event." A plain value; the members' names are those of the
// remote configuration, which docs/remote-config.md explains.
#pragma once

#include <optional>

#include "Zelkor/Extension/ConditionRules.h"

namespace Zelkor::Extension::UserValueEvent {

struct UserValueCondition {
    const std::string& EventKey() const { return event_key.empty() ? event_name : event_key; }
    bool IsInTargetPlatforms(int networkId) const;
    bool InAddValueRange(double hours) const { return InWindow(hours, value_begin, value_end); }
    bool InReportRange(double hours) const { return InWindow(hours, time_limit_begin, time_limit); }
    std::string ToString() const;

    void Fields(auto& field) {
        field("event_key", event_key);
        field("value_threshold", value_threshold);
        field("multi_shots_rate", multi_shots_rate);
        field("event_name", event_name);
        field("time_limit", time_limit);
        field("adjust_key", adjust_key);
        field("single_event", single_event);
        field("activate_event_name", activate_event_name);
        field("value_begin", value_begin);
        field("value_end", value_end);
        field("time_limit_begin", time_limit_begin);
        field("value_rate", value_rate);
        field("target_platforms", target_platforms);
    }

    std::string event_key;
    double value_threshold = -1;
    float multi_shots_rate = 1;
    std::string event_name;
    int time_limit = -1;
    std::string adjust_key;
    bool single_event = false;
    std::string activate_event_name;
    int value_begin = 0;
    int value_end = -1;
    int time_limit_begin = 0;
    float value_rate = 1;
    // No list admits every network, and an empty one none.
    std::optional<std::vector<int>> target_platforms;
};

using UserValueConditions = StoredList<UserValueCondition>;

}  // namespace Zelkor::Extension::UserValueEvent
