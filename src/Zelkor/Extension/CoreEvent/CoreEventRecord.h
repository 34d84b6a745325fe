// How far each core-event condition has come. Main thread only.
//
// Sending is synchronous, so a derived event may come back in here before the call that sent it has returned.
#pragma once

#include <set>

#include "Zelkor/Extension/CoreEvent/CoreEventCondition.h"
#include "Zelkor/Extension/CoreEvent/SerializableDictionary.h"

namespace Zelkor::Extension::CoreEvent {

// The state of one condition. `hours` are those since the record's start.
class CoreEventInfo : public ConditionState<CoreEventCondition> {
public:
    static constexpr std::size_t MaxParkedReports = 50;

    // Counts the event. When that fulfils the condition, the derived event is sent, or parked until the report window
    // opens, and the counts start again. Events that the sending itself causes are not counted here.
    void RecordEvent(const std::string& eventName, double hours, const Outlets& outlets);
    // Sends the parked reports, without the attribution token, if the window is open. True when it sent any.
    bool CheckReportTime(double hours, const Outlets& outlets);
    std::string ToString() const;

    void Fields(auto& field) {
        field("eventKey", eventKey);
        field("<EventName>k__BackingField", EventName);
        field("<CoreDict>k__BackingField", CoreDict);
        field("<IsAced>k__BackingField", IsAced);
        field("CoreEventGroupStorage", CoreEventGroupStorage);
    }

    // EventName: events go out under it, even after the condition has been given another name.
    // IsAced: it has been fulfilled at least once.
    SerializableDictionary<std::string, int> CoreDict;
    std::vector<EventConditions> CoreEventGroupStorage;

private:
    bool IsBound() const;
    bool Counts(const std::string& eventName, double hours) const;
    int CountOf(const std::string& eventName) const;
    void SendEvent(double hours, const Outlets& outlets);
    void Send(const EventConditions& report, const Outlets& outlets) const;

    bool _sending = false;
};

class CoreEventRecord : public ConditionRecord<CoreEventInfo, "<CoreEventInfos>k__BackingField"> {
public:
    // Once, before anything is counted.
    void Init(const std::vector<CoreEventCondition>& conditions);
    // Whether any condition watches that event.
    bool Contains(const std::string& eventName) const { return _coreEventSet.contains(eventName); }
    void RecordEvent(const std::string& eventName);
    // True when any parked report was sent.
    bool CheckReportTime();

private:
    std::set<std::string> _coreEventSet;
};

}  // namespace Zelkor::Extension::CoreEvent
