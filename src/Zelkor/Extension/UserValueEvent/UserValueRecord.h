// How far each user-value condition has come. Main thread only.
//
// Sending is synchronous, so a value event may come back as an activation before the call that sent it has returned.
#pragma once

#include <set>

#include "Zelkor/Extension/UserValueEvent/UserValueCondition.h"

namespace Zelkor::Extension::UserValueEvent {

// The state of one condition. `hours` are those since the record's start.
class RevenueInfo : public ConditionState<UserValueCondition> {
public:
    static constexpr std::size_t RevenueStorageLimit = 256;

    // Adds the revenue, if the condition admits it. At the threshold the whole sum is sent, or parked until the report
    // window is open and the state activated, and starts again from 0.
    void AddValue(double revenue, int networkId, double hours, const Outlets& outlets);
    // True when the event activates this state. Any event does, if the condition names none.
    bool CheckActive(const std::string& eventName, double hours, const Outlets& outlets);
    // True when parked values were sent.
    bool TrySendStorage(double hours, const Outlets& outlets);
    std::string ToString() const;

    void Fields(auto& field) {
        field("eventKey", eventKey);
        field("<EventName>k__BackingField", EventName);
        field("<IsAced>k__BackingField", IsAced);
        field("<TotalRevenue>k__BackingField", TotalRevenue);
        field("<IsActivated>k__BackingField", IsActivated);
        field("<RevenueStorage>k__BackingField", RevenueStorage);
    }

    // EventName is only for the log: events go out under the condition's present name.
    // IsAced: it has reached its threshold at least once.
    double TotalRevenue = 0;
    bool IsActivated = false;
    std::vector<double> RevenueStorage;

private:
    bool IsBound() const;
    bool Admits(int networkId, double hours) const;
    bool AwaitsActivation() const { return !IsActivated && !Condition->activate_event_name.empty(); }
    void SendEvent(double value, double hours, const Outlets& outlets);
    void Send(double value, const Outlets& outlets) const;
};

class UserValueRecord : public ConditionRecord<RevenueInfo, "<RevenueInfos>k__BackingField"> {
public:
    // Once, before anything is added.
    void Init(const std::vector<UserValueCondition>& conditions);
    void AddValue(double revenue, int networkId);
    // True when the event activated any state.
    bool CheckActive(const std::string& eventName);
    // True when any parked value was sent.
    bool CheckReportTime();

private:
    std::set<std::string> _activateEventNameSet;
};

}  // namespace Zelkor::Extension::UserValueEvent
