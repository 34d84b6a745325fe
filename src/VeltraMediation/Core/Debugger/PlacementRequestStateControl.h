// Lets a developer hold a placement's loads back in test mode. Nothing is stored. Main thread only.
#pragma once

#include <map>
#include <string>

namespace VeltraMediation::Core::MediationDebugger::PlacementRequestStateControl {

// Keeps a pause or resume state for each placement in one shared map, which the Change functions
// write and the Is functions read through StateOf. The header only records and reports states;
// holding a load back is up to the caller.
enum class State { Pause, ResumeOnce, ResumeForever };

inline std::map<std::string, State> PlacementRequestStateDict;

inline State StateOf(const std::string& placementId) {
    // Looks up with find, since operator[] would add an entry, and a new entry would start as
    // Pause.
    const auto found = PlacementRequestStateDict.find(placementId);
    return found == PlacementRequestStateDict.end() ? State::ResumeForever : found->second;
}

inline void ChangeToPauseState(const std::string& placementId) {
    PlacementRequestStateDict[placementId] = State::Pause;
}

inline void ChangeToResumeState(const std::string& placementId, bool forever) {
    PlacementRequestStateDict[placementId] = forever ? State::ResumeForever : State::ResumeOnce;
}

inline bool IsPauseState(const std::string& placementId) {
    return StateOf(placementId) == State::Pause;
}
inline bool IsResumeState(const std::string& placementId) {
    // True for ResumeOnce too, and for placements never mentioned.
    return !IsPauseState(placementId);
}
inline bool IsResumeOnceState(const std::string& placementId) {
    // Asking doesn't use up the single resume; the entry stays as it is.
    return StateOf(placementId) == State::ResumeOnce;
}

}  // namespace VeltraMediation::Core::MediationDebugger::PlacementRequestStateControl
