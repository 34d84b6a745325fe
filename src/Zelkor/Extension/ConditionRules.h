// What the conditions of the two reporting extensions have in common. Main thread only.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Analysis/IAttribution.h"
#include "Zelkor/Core/Log/Logger.h"

namespace Zelkor::Extension {

// Both ends belong to it, and a negative end is none.
constexpr bool InWindow(double hours, double begin, double end) {
    return begin <= hours && (end < 0 || hours <= end);
}

// More events than this for one fulfilment are a slip of the hand, and would freeze the game.
inline constexpr int MaxShots = 1000;

// How many events a fulfilment sends: the rate's whole part, and one more with its fraction as the chance.
int DrawShots(float multiShotsRate);

// Where derived events go. What a missing module would have got is dropped.
class Outlets {
public:
    // Finds the modules in the container.
    Outlets();

    void SendEvent(std::string name, Analysis::EventParameters parameters) const;
    // These two do nothing for an empty token.
    void TrackEvent(const std::string& token) const;
    void TrackRevenue(const std::string& token, double revenue, std::string currency) const;

private:
    std::shared_ptr<Analysis::IAnalysis> _analysis;
    std::shared_ptr<Analysis::IAttribution> _attribution;
};

// The moment from which a record's windows are measured: at first, that of its making.
class StartDateTime {
public:
    StartDateTime();

    double SpentHours() const;

    // In UTC, as "12/20/2026 13:05:40".
    std::string ToString() const;
    // A text in another form changes nothing.
    void Parse(std::string_view text);

    // For the owning record's Fields.
    void Visit(auto& field) {
        const std::string current = ToString();
        std::string text = current;
        field("<StartDateTimeString>k__BackingField", text);
        if (text != current) Parse(text);
    }

private:
    // Coarser than the clock, so that every year of four digits fits.
    std::chrono::sys_time<std::chrono::microseconds> _time;
};

// A list as a record of its own.
template <class T>
struct StoredList {
    void Fields(auto& field) { field("<DataList>k__BackingField", DataList); }

    std::vector<T> DataList;
};

// A text given to a template, such as the stored key of a list.
template <std::size_t N>
struct StoredKey {
    constexpr StoredKey(const char (&text)[N]) { std::copy_n(text, N, Text); }

    char Text[N];
};

// What the state of one condition holds in either extension: who it is, and the condition bound to it this run.
template <class BoundCondition>
struct ConditionState {
    std::string eventKey;
    std::string EventName;
    bool IsAced = false;
    std::optional<BoundCondition> Condition;  // Not stored.

protected:
    // Logs "[name] <conditionType> is null" when no condition is bound.
    bool IsBound(const Core::Log::ILogger& logger, std::string_view conditionType) const {
        if (!Condition)
            logger.Log(fmt::format("[{0}] {1} is null", EventName, conditionType), Core::Log::LogLevel::Debug);
        return Condition.has_value();
    }
};

// The states of one extension's conditions, in the order they were made, and the moment from which their windows are
// measured. The list is stored under `StatesKey`.
template <class State, StoredKey StatesKey>
class ConditionRecord {
public:
    void Fields(auto& field) {
        Start.Visit(field);
        field(StatesKey.Text, States);
    }

    StartDateTime Start;
    std::vector<State> States;

protected:
    // Gives each condition to the first state that had its key before this call, or else to a new state. A state whose
    // key is no longer configured stays as it is, unbound.
    template <class Condition>
    void Bind(const std::vector<Condition>& conditions) {
        std::map<std::string, std::size_t> places;
        for (std::size_t i = 0; i < States.size(); ++i) {
            if (States[i].eventKey.empty()) States[i].eventKey = States[i].EventName;
            places.try_emplace(States[i].eventKey, i);
        }
        for (const Condition& condition : conditions) {
            const auto known = places.find(condition.EventKey());
            State& state = known != places.end() ? States[known->second] : States.emplace_back();
            if (known == places.end()) {
                state.eventKey = condition.EventKey();
                state.EventName = condition.event_name;
            }
            state.Condition = condition;
        }
    }

    // Calls `step` (state, hours, outlets) on each state in list order, with the hours measured anew for each. True
    // when any call returned true.
    bool AnyState(auto step) {
        bool any = false;
        for (State& state : States) any |= step(state, Start.SpentHours(), _outlets);
        return any;
    }

private:
    Outlets _outlets;
};

}  // namespace Zelkor::Extension
