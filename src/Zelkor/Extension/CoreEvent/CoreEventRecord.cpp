/*
 * Counts sent events for each condition and sends the condition's own event once every event of
 * its group has reached its threshold. CoreEventRecord passes an event name to each state; the
 * state counts it, and when the group is complete builds a report of the counts. The report goes
 * out at once inside the report window and is otherwise parked until CheckReportTime finds the
 * window open. Init must come first, since an unbound state counts and sends nothing.
 */
#include "Zelkor/Extension/CoreEvent/CoreEventRecord.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Zelkor/Extension/CoreEvent/CoreEventSetting.h"

namespace Zelkor::Extension::CoreEvent {
namespace {

using Engine::Strings::ToText;
using Logger = CoreEventLogger;

}  // namespace

void CoreEventInfo::RecordEvent(const std::string& eventName, double hours, const Outlets& outlets) {
    // A condition may watch its own derived event, directly or through another, and would then never stop.
    if (_sending || !Counts(eventName, hours)) return;

    // Stops at the largest int, as overflow is undefined and a negative count would miss its
    // threshold.
    if (int& count = CoreDict[eventName]; count < std::numeric_limits<int>::max()) ++count;
    // With thresholds of login 1 and level_up 3, one login and two level_ups are not enough; the
    // third level_up completes the group.
    const auto isMet = [&](const EventCondition& entry) { return CountOf(entry.event_name) >= entry.send_threshold; };
    if (!std::ranges::all_of(Condition->event_group, isMet)) return;

    Logger::Info("[" + EventName + "] Ac");
    _sending = true;
    // Clears the flag on leaving the method, also when a send throws; otherwise the state would
    // ignore every later event.
    const Engine::Connection sent([this] { _sending = false; });
    for (int shots = DrawShots(Condition->multi_shots_rate); shots > 0; --shots) SendEvent(hours, outlets);
    // Only after the shots, because each reads the counts for its report. The counts start over
    // and IsAced is set even when the draw gave no shots.
    CoreDict.Clear();
    IsAced = true;
}

bool CoreEventInfo::CheckReportTime(double hours, const Outlets& outlets) {
    if (CoreEventGroupStorage.empty() || !IsBound() || !Condition->InReportRange(hours)) return false;
    // The storage is emptied before anything is sent, so a nested call finds no report to send
    // twice.
    for (const EventConditions& report : std::exchange(CoreEventGroupStorage, {})) Send(report, outlets);
    IsAced = true;
    return true;
}

std::string CoreEventInfo::ToString() const {
    return fmt::format("{{EventKey:{0}, EventName:{1}, CoreEventCondition:{2}}}", eventKey, EventName,
                       Condition ? Condition->ToString() : "");
}

bool CoreEventInfo::IsBound() const {
    return ConditionState::IsBound(CoreEventLogger::Instance(), "CoreEventCondition");
}

bool CoreEventInfo::Counts(const std::string& eventName, double hours) const {
    // Names outside the group leave before the checks below, which keeps their refusals out of the
    // log.
    if (!IsBound() || !Condition->Contains(eventName)) return false;
    if (Condition->single_event && IsAced) {
        Logger::Debug("[" + EventName + "] Is SingleEvent And IsAced");
        return false;
    }
    if (!Condition->InAddEventRange(hours)) {
        Logger::Debug(fmt::format("[{0}] Not In ValueRange [{1}, {2}] <- [{3}]", EventName,
                                  ToText(Condition->event_begin), ToText(Condition->event_end), ToText(hours)));
        return false;
    }
    // Unlike the report window, this leaves out the limit itself.
    if (Condition->time_limit >= 0 && hours >= Condition->time_limit) {
        Logger::Debug(fmt::format("[{0}] TimeLimit [{1}]", EventName, ToText(hours)));
        return false;
    }
    return true;
}

// A name not counted since the last fulfilment has no entry, and Find gives null for it.
int CoreEventInfo::CountOf(const std::string& eventName) const {
    const int* count = CoreDict.Find(eventName);
    return count ? *count : 0;
}

void CoreEventInfo::SendEvent(double hours, const Outlets& outlets) {
    // Copies the group for its names, then overwrites the thresholds in the copy with the counts
    // reached: a threshold of 3 may become 5 if another event was awaited longer.
    EventConditions report{Condition->event_group};
    for (auto& [name, count] : report.DataList) count = CountOf(name);

    if (Condition->InReportRange(hours)) {
        Send(report, outlets);
        outlets.TrackEvent(Condition->adjust_key);
        return;
    }
    Logger::Debug(fmt::format("[{0}] Not In ReportRange [{1}, {2}] <- [{3}]", EventName,
                              ToText(Condition->time_limit_begin), ToText(Condition->time_limit), ToText(hours)));
    // Counts has already refused hours at or past the limit, so a report is parked for being
    // early. With a window from 24 to 48, one made at hour 5 waits for a check between those
    // hours. When the storage is full the new report is dropped and the older ones stay.
    if (CoreEventGroupStorage.size() < MaxParkedReports) CoreEventGroupStorage.push_back(std::move(report));
}

void CoreEventInfo::Send(const EventConditions& report, const Outlets& outlets) const {
    Analysis::EventParameters parameters;
    for (const auto& [name, count] : report.DataList) parameters.emplace_back(name, count);
    outlets.SendEvent(EventName, std::move(parameters));
}

void CoreEventRecord::Init(const std::vector<CoreEventCondition>& conditions) {
    Bind(conditions);
    for (const CoreEventCondition& condition : conditions) {
        for (const EventCondition& entry : condition.event_group) _coreEventSet.insert(entry.event_name);
    }
}

// Each state gets the event, whatever the others did with it; the false only satisfies AnyState,
// whose answer is not used here. A nested call walks the same list, so a step must not add or
// remove states.
void CoreEventRecord::RecordEvent(const std::string& eventName) {
    AnyState([&](CoreEventInfo& info, double hours, const Outlets& outlets) {
        info.RecordEvent(eventName, hours, outlets);
        return false;
    });
}

// True when at least one state sent its parked reports; the states after it are still checked.
bool CoreEventRecord::CheckReportTime() {
    return AnyState(
        [](CoreEventInfo& info, double hours, const Outlets& outlets) { return info.CheckReportTime(hours, outlets); });
}

}  // namespace Zelkor::Extension::CoreEvent
