// A machine of states, each of which plays a clip on this object and those below it (see docs/animation.md).
// Main thread only.
//
//     "Animator": {
//       "states": {
//         "Idle": {"loop": true, "tracks": {...}, "on": {"Wave": {"to": "Wave", "fade": 0.1}}},
//         "Wave": {"tracks": {...}, "events": [[0, "PlaySound"]], "next": "Idle"}
//       },
//       "on": {"Exit": "Idle"}
//     }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Animation/Rig.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// It starts in its first state, and goes back there when its object is deactivated. Disabling it only freezes it.
// Poses are written, and events raised, in the Animation phase.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        float length = 0;          // Of the clip, in seconds.
        float speed = 1;           // The state's own, which the animator's multiplies.
        float normalizedTime = 0;  // 1 at the end of the first pass, and growing on from there.
        const Clip* clip = nullptr;
    };

    // Not negative. At 0 time stands still and no event is raised.
    float speed = 1;

    // A trigger stays set until a transition takes it or it is reset. One that no transition names is ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters the state at once. An unknown name is logged as a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    // Returns what was animated to rest, clears the triggers, enters the first state and looks for its objects anew.
    void Rebind();

    bool HasStates() const { return !_states.empty(); }
    bool HasState(std::string_view name) const { return FindClip(name) != nullptr; }
    // Null when there is no such state.
    const Clip* FindClip(std::string_view state) const;
    // During a cross-fade, the state being entered. Empty without states.
    StateInfo CurrentState() const;

    void Read(Field fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        std::size_t to = 0;
        std::optional<std::size_t> trigger;
        float exitTime = 0;  // The normalised time before which it is not taken.
        float fade = 0;
    };
    struct State {
        std::string name;
        Clip clip;
        float speed = 1;
        std::vector<Transition> transitions;
    };
    struct Trigger {
        std::string name;
        bool set = false;
    };

    static void AdvanceAll();

    Transition ReadTransition(Field field, float exitTime, float fade) const;
    void ReadTriggered(Field owner, float fade, std::vector<Transition>& transitions);
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindTrigger(std::string_view name) const;
    std::shared_ptr<Rig> GetRig();
    void Reset();
    void Enter(std::size_t state, double time, float fade);
    void TakeTransition();
    void Advance(float seconds);
    void RaiseEvents(double from, double to);

    std::vector<State> _states;
    std::vector<Transition> _fromAnyState;
    std::vector<Trigger> _triggers;
    std::shared_ptr<Rig> _rig;

    std::size_t _current = 0;
    double _time = 0;
    float _fade = 0;
    float _faded = 0;
    unsigned _entries = 0;     // Tells an event's caller that the handler entered a state.
    bool _justEntered = true;  // Events at the very time of entry are still to be raised.
    bool _settled = false;     // The last pose of a finished clip has been written.
    bool _listed = false;
};

void RegisterAnimationComponents();

}  // namespace Engine
