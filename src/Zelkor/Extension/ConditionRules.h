// What the conditions of the two reporting extensions have in common. Main thread only.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Analysis/IAttribution.h"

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

// Gives each condition to the first state that had its key before this call, or else to a new state. A state whose key
// is no longer configured stays as it is, unbound.
template <class State, class Condition>
void BindConditions(std::vector<State>& states, const std::vector<Condition>& conditions) {
    std::map<std::string, std::size_t> places;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].eventKey.empty()) states[i].eventKey = states[i].EventName;
        places.try_emplace(states[i].eventKey, i);
    }
    for (const Condition& condition : conditions) {
        const auto known = places.find(condition.EventKey());
        State& state = known != places.end() ? states[known->second] : states.emplace_back();
        if (known == places.end()) {
            state.eventKey = condition.EventKey();
            state.EventName = condition.event_name;
        }
        state.Condition = condition;
    }
}

}  // namespace Zelkor::Extension
