/*
 * Sums ad revenue for each condition, and sends the sum as an event once it reaches the
 * condition's threshold. UserValueRecord passes its calls on to the states through AnyState, and
 * the states do the work. A sum that comes up while the report window is closed, or before the
 * state is activated, waits in RevenueStorage. It leaves from there when CheckActive or
 * CheckReportTime finds the window open and no activation awaited.
 */
#include "Zelkor/Extension/UserValueEvent/UserValueRecord.h"

#include <fmt/format.h>

#include "Zelkor/Extension/UserValueEvent/UserValueEventSetting.h"

namespace Zelkor::Extension::UserValueEvent {
namespace {

using Engine::Strings::ToText;
using Logger = UserValueEventLogger;

// What the mediation reports when it does not know who served the ad.
constexpr int UnknownNetwork = -1;

bool IsBlank(std::string_view text) {
    return Engine::Strings::Trim(text).empty();
}

}  // namespace

void RevenueInfo::AddValue(double revenue, int networkId, double hours, const Outlets& outlets) {
    if (!Admits(networkId, hours)) return;
    // With a rate of 0.5 and a threshold of 1, revenues of 1.2 and 1.0 bring the sum to 0.6 and
    // then to 1.1. The whole 1.1 goes out, so no excess is carried over.
    TotalRevenue += Condition->value_rate * revenue;
    if (TotalRevenue < Condition->value_threshold) return;

    Logger::Info("[" + EventName + "] Ac");
    // The same sum goes out once per shot. When the draw gives 0 nothing is sent, yet the state
    // still counts as having reached its threshold and starts again from 0.
    for (int shots = DrawShots(Condition->multi_shots_rate); shots > 0; --shots)
        SendEvent(TotalRevenue, hours, outlets);
    Logger::Debug("UacTest:价值发送成功");
    IsAced = true;
    TotalRevenue = 0;
}

bool RevenueInfo::CheckActive(const std::string& eventName, double hours, const Outlets& outlets) {
    if (IsActivated || !IsBound()) return false;
    if (IsBlank(Condition->activate_event_name)) {
        Logger::Info("ActivateEventName is null, [" + EventName + "] IsActivated ");
    } else if (Condition->activate_event_name == eventName) {
        Logger::Info("[" + EventName + "] IsActivated By [" + eventName + "]");
    } else {
        return false;
    }
    // Set before sending: TrySendStorage holds values back while activation is awaited, and an
    // event that comes back from the send must find the state already active.
    IsActivated = true;
    // With the report window closed the values stay parked for a later CheckReportTime.
    TrySendStorage(hours, outlets);
    return true;
}

bool RevenueInfo::TrySendStorage(double hours, const Outlets& outlets) {
    if (RevenueStorage.empty() || !IsBound() || !Condition->InReportRange(hours) || AwaitsActivation()) return false;
    // Taken out first: the first of them may activate this state, and so come back here.
    for (const double value : std::exchange(RevenueStorage, {})) Send(value, outlets);
    return true;
}

std::string RevenueInfo::ToString() const {
    return fmt::format("{{EventName:{0}, TotalRevenue:{1}}}", EventName, ToText(TotalRevenue));
}

bool RevenueInfo::IsBound() const {
    return ConditionState::IsBound(Logger::Instance(), "UserValueCondition");
}

bool RevenueInfo::Admits(int networkId, double hours) const {
    if (!IsBound()) {
        Logger::Debug("UacTest: UserValueCondition为空，Return");
        return false;
    }
    Logger::Debug("UacTest: UserValueCondition不为空，正常运行");

    if (Condition->single_event && IsAced) {
        Logger::Debug("[" + EventName + "] Is SingleEvent And IsAced");
        Logger::Debug("UacTest:UserValueCondition触发或为单一事件，Return");
        return false;
    }
    Logger::Debug("UacTest: UserValueCondition未触发或非单一事件，正常运行");

    // An unknown network is let through, whatever platforms the condition targets.
    if (!Condition->IsInTargetPlatforms(networkId) && networkId != UnknownNetwork) {
        Logger::Debug("[" + EventName + "]Is Not In Target Platforms");
        Logger::Debug("UacTest:UserValueCondition不属于目标平台，返回");
        return false;
    }
    Logger::Debug("UacTest:UserValueCondition属于目标平台，正常运行");

    // Revenue outside this window is dropped for good, unlike a sum outside the report window,
    // which is parked.
    if (!Condition->InAddValueRange(hours)) {
        Logger::Debug(fmt::format("[{0}] Not In ValueRange [{1}, {2}] <- [{3}]", EventName, Condition->value_begin,
                                  Condition->value_end, ToText(hours)));
        Logger::Debug("UacTest:不在累积的时间范围之内，正常运行");
        return false;
    }
    Logger::Debug("UacTest:在累积的时间范围之内，正常运行");

    // A negative threshold switches the condition off, while 0 is reached by any sum that is not
    // negative.
    if (Condition->value_threshold < 0) {
        Logger::Debug(fmt::format("[{0}] ValueThreshold < 0 [{1}]", EventName, ToText(Condition->value_threshold)));
        return false;
    }
    return true;
}

void RevenueInfo::SendEvent(double value, double hours, const Outlets& outlets) {
    if (!Condition->InReportRange(hours)) {
        Logger::Debug(fmt::format("[{0}] Not In ReportRange [{1}, {2}] <- [{3}]", EventName,
                                  Condition->time_limit_begin, Condition->time_limit, ToText(hours)));
    } else if (AwaitsActivation()) {
        Logger::Debug("[" + EventName + "] Not Activated ");
    } else {
        return Send(value, outlets);
    }
    // Once 256 values are parked, a new one is dropped and the old ones are kept.
    if (RevenueStorage.size() < RevenueStorageLimit) RevenueStorage.push_back(value);
}

void RevenueInfo::Send(double value, const Outlets& outlets) const {
    outlets.SendEvent(Condition->event_name, {{"currency", "USD"}, {"value", value}});
    outlets.TrackRevenue(Condition->adjust_key, value, "USD");
}

void UserValueRecord::Init(const std::vector<UserValueCondition>& conditions) {
    Bind(conditions);
    _activateEventNameSet.clear();
    for (const UserValueCondition& condition : conditions) {
        if (!IsBlank(condition.activate_event_name)) _activateEventNameSet.insert(condition.activate_event_name);
    }
}

void UserValueRecord::AddValue(double revenue, int networkId) {
    AnyState([&](RevenueInfo& info, double hours, const Outlets& outlets) {
        info.AddValue(revenue, networkId, hours, outlets);
        return false;
    });
}

bool UserValueRecord::CheckActive(const std::string& eventName) {
    // An event that no condition names stops here. A condition with an empty name loses nothing by
    // it, as its sums do not await activation.
    if (!_activateEventNameSet.contains(eventName)) return false;
    return AnyState([&](RevenueInfo& info, double hours, const Outlets& outlets) {
        return info.CheckActive(eventName, hours, outlets);
    });
}

// Adding revenue does not send what was parked earlier, so this has to be called again as time
// passes for the values to go out once the window opens.
bool UserValueRecord::CheckReportTime() {
    return AnyState(
        [](RevenueInfo& info, double hours, const Outlets& outlets) { return info.TrySendStorage(hours, outlets); });
}

}  // namespace Zelkor::Extension::UserValueEvent
