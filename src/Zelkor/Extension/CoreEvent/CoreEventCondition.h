// "When these events have each been sent so often, send that one." Plain values; the members' names are those of the
// remote configuration, which docs/remote-config.md explains.
#pragma once

#include "Zelkor/Extension/ConditionRules.h"

namespace Zelkor::Extension::CoreEvent {

struct EventCondition {
    std::string ToString() const;

    void Fields(auto& field) {
        field("event_name", event_name);
        field("send_threshold", send_threshold);
    }

    std::string event_name;
    int send_threshold = 0;  // The count to reach; in a parked report, the count reached.
};

struct CoreEventCondition {
    const std::string& EventKey() const { return event_key.empty() ? event_name : event_key; }
    bool Contains(std::string_view eventName) const;
    bool InAddEventRange(double hours) const { return InWindow(hours, event_begin, event_end); }
    bool InReportRange(double hours) const { return InWindow(hours, time_limit_begin, time_limit); }
    std::string ToString() const;

    void Fields(auto& field) {
        field("event_key", event_key);
        field("event_name", event_name);
        field("event_begin", event_begin);
        field("event_end", event_end);
        field("time_limit_begin", time_limit_begin);
        field("time_limit", time_limit);
        field("multi_shots_rate", multi_shots_rate);
        field("adjust_key", adjust_key);
        field("single_event", single_event);
        field("event_group", event_group);
    }

    std::string event_key;
    std::string event_name;
    double event_begin = 0;
    double event_end = -1;
    double time_limit_begin = 0;
    double time_limit = -1;
    float multi_shots_rate = 1;
    std::string adjust_key;
    bool single_event = false;
    std::vector<EventCondition> event_group;
};

using EventConditions = StoredList<EventCondition>;
using CoreEventConditions = StoredList<CoreEventCondition>;

}  // namespace Zelkor::Extension::CoreEvent
