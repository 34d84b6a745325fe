/*
 * Runs state machines that play clips. One hook in the Animation phase walks a shared list of
 * enabled animators; each takes at most one transition, moves its clock, poses its objects through
 * a Rig and then raises the events that the clock has passed. Event handlers and activation hooks
 * may call back into the animator, so Enter counts entries, and code that has called out compares
 * the count before it goes on with the old state.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Timeline.h"
#include "Engine/Animation/VirtualCamera.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// Thirty frames of 1/60 s must reach the end of a clip of 0.5 s, whatever the rounding.
constexpr double Tolerance = 1e-5;

std::vector<Ref<Animator>>& Running() {
    static auto& animators = *new std::vector<Ref<Animator>>;
    return animators;
}

template <class List>
std::optional<std::size_t> IndexOf(const List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.name == name; });
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

}  // namespace

void RegisterAnimationComponents() {
    RegisterComponent<Animator>("Animator");
    RegisterComponent<TimelinePlayer>("TimelinePlayer");
    RegisterComponent<SignalReceiver>("SignalReceiver");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<CameraBlender>("CameraBlender");
}

void Animator::Read(Field fields) {
    fields("speed", speed);
    const float fade = fields.Get("fade", 0.f);
    const auto authored = fields.Find("states");
    if (!authored) return;

    const auto states = authored->Members();
    // All states get their names before any is read in full, so that a transition may lead to a
    // state authored further down.
    for (const auto& [name, field] : states) _states.push_back({.name = name, .clip = {.name = name}});
    for (std::size_t i = 0; i < states.size(); ++i) {
        const Field& field = states[i].second;
        State& state = _states[i];
        state.clip.Read(field);
        field("speed", state.speed);
        ReadTriggered(field, fade, state.transitions);
        // Added after the triggered transitions, so a trigger that is set wins over "next" when
        // both are due. The exit time of 1 lets the clip finish first.
        if (const auto next = field.Find("next")) state.transitions.push_back(ReadTransition(*next, 1, fade));
    }
    ReadTriggered(fields, fade, _fromAnyState);
}

// Takes a bare state name or an object with "to"; the exit time and fade passed in serve as
// defaults. Needs the names of all states to be in place, and relies on Fail not returning, as the
// state is dereferenced after it.
Animator::Transition Animator::ReadTransition(Field field, float exitTime, float fade) const {
    const bool isName = field.Value().is_string();
    const Field target = isName ? field : field.At("to");
    const auto state = FindState(target.As<std::string>());
    if (!state) target.Fail("there is no such state");
    if (!isName) {
        field("exitTime", exitTime);
        field("fade", fade);
    }
    return {.to = *state, .exitTime = exitTime, .fade = fade};
}

void Animator::ReadTriggered(Field owner, float fade, std::vector<Transition>& transitions) {
    const auto authored = owner.Find("on");
    if (!authored) return;
    for (const auto& [trigger, field] : authored->Members()) {
        // Triggers are shared by name across the states and kept as indices, because the vector
        // may still grow and move its elements.
        if (!FindTrigger(trigger)) _triggers.push_back({trigger});
        transitions.emplace_back(ReadTransition(field, 0, fade)).trigger = FindTrigger(trigger);
    }
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
    return IndexOf(_states, name);
}

std::optional<std::size_t> Animator::FindTrigger(std::string_view name) const {
    return IndexOf(_triggers, name);
}

const Clip* Animator::FindClip(std::string_view state) const {
    const auto index = FindState(state);
    return index ? &_states[*index].clip : nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto index = FindTrigger(name)) _triggers[*index].set = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto index = FindTrigger(name)) _triggers[*index].set = false;
}

// Starts without a fade. With a clip of 2 s, a normalizedTime of 0.5 enters at 1 s: events before
// that are passed over, one at exactly 1 s is still raised.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (const auto index = FindState(state)) {
        Enter(*index, normalizedTime * _states[*index].clip.length, 0);
    } else {
        Log::Warning(fmt::format(R"({}: the animator has no state "{}".)", Owner().FullPath(), state));
    }
}

void Animator::Rebind() {
    Reset();
    // The member is cleared before Release, whose writes can run hooks; if those ask for a rig,
    // they get a new one. The local pointer keeps the old one alive meanwhile.
    if (const auto rig = std::exchange(_rig, nullptr)) rig->Release();
}

Animator::StateInfo Animator::CurrentState() const {
    if (_states.empty()) return {};
    const State& state = _states[_current];
    const float length = state.clip.length;
    // A clock at 0.499999 in a clip of 0.5 s counts as past 1, so an exit time of 1 is met. A
    // state without length is at its end from the start.
    return {state.name, length, state.speed, length > 0 ? static_cast<float>((_time + Tolerance) / length) : 1,
            &state.clip};
}

void Animator::OnEnable() {
    // The static makes the first animator ever enabled install the hook, once for all of them.
    [[maybe_unused]] static const bool hooked = (FrameLoop::On(Phase::Animation) += AdvanceAll, true);
    // An animator disabled and enabled again before the next sweep is still listed, and must not
    // advance twice a frame.
    if (!std::exchange(_listed, true)) Running().emplace_back(this);
}

void Animator::OnDisable() {
    if (!Owner().IsActive()) Reset();
}

// By index: events may enable further animators, and those get their first pose in this same frame.
void Animator::AdvanceAll() {
    auto& animators = Running();
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled() && animator->HasStates()) {
            // Exceptions are caught for each animator, so that one failure does not stop the rest
            // of the list.
            LogExceptions([&] { animator->Advance(Time::Delta() * std::max(animator->speed, 0.f)); });
        }
    }
    // Writes the result back to _listed, so that an animator dropped here is added again by its
    // next OnEnable.
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
    });
}

// Shared, because a handler may rebind while the rig is in use. All clips are bound at once, while all is at rest.
std::shared_ptr<Rig> Animator::GetRig() {
    if (!_rig) {
        _rig = std::make_shared<Rig>(Owner());
        for (const State& state : _states) _rig->Bind(state.clip);
    }
    return _rig;
}

// Changes only the bookkeeping; the pose follows with the next Advance. It also runs without
// states, when _current points at nothing, hence the checks in CurrentState and AdvanceAll.
void Animator::Reset() {
    for (Trigger& trigger : _triggers) trigger.set = false;
    Enter(0, 0, 0);
}

void Animator::Enter(std::size_t state, double time, float fade) {
    // The pose must be held before the next Apply overwrites it.
    if (fade > 0) GetRig()->Hold();
    _current = state;
    _time = time;
    _fade = fade;
    _faded = 0;
    _justEntered = true;
    _settled = false;
    ++_entries;
}

// Transitions from any state come before the state's own, each list in authored order. It returns
// after the first one taken, so states that lead to each other at once cannot loop forever within
// a frame.
void Animator::TakeTransition() {
    const float reached = CurrentState().normalizedTime;
    const Clip& clip = _states[_current].clip;
    for (const auto* transitions : {&_fromAnyState, &_states[_current].transitions}) {
        for (const Transition& transition : *transitions) {
            // Tested before the trigger, so that a trigger set too early is not used up but waits
            // for the exit time.
            if (reached < transition.exitTime) continue;
            if (transition.trigger) {
                if (!std::exchange(_triggers[*transition.trigger].set, false)) continue;
            } else if (_justEntered && !clip.events.empty()) {
                continue;  // Even a state without length raises its events before it is left.
            }
            Enter(transition.to, 0, transition.fade);
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    TakeTransition();
    const State& state = _states[_current];
    const double from = _time;
    _time += seconds * state.speed;
    // The fade runs on the animator's time; the state's own speed does not stretch it.
    _faded += seconds;

    const unsigned entry = _entries;
    if (!_settled) {
        const float weight = _faded < _fade ? _faded / _fade : 1;
        const bool ended = _time + Tolerance >= state.clip.length && (!state.clip.loop || state.clip.length == 0);
        // Set before Apply, because a hook run by Apply may enter a state and clear it again. Once
        // settled, the pose is no longer written, which leaves the objects free for others to
        // move.
        _settled = ended && weight == 1;
        GetRig()->Apply(state.clip, ended ? state.clip.length : state.clip.Wrap(_time), weight);
    }
    // If Apply's hooks entered another state, this span of time belongs to the old clip. While
    // time stands still, events at the moment of entry stay pending.
    if (_time > from && entry == _entries) RaiseEvents(from, _time);
}

// Raises the events after `from` and up to `to`. Both ends move by the same tolerance, so
// consecutive frames leave no gap and repeat nothing: a first frame of 0.1 s covers -0.00001 to
// 0.10001, and the next begins at 0.10001.
void Animator::RaiseEvents(double from, double to) {
    const Clip& clip = _states[_current].clip;
    from += std::exchange(_justEntered, false) ? -Tolerance : Tolerance;
    to += Tolerance;
    if (clip.events.empty()) return;

    const unsigned entry = _entries;
    const bool loops = clip.loop && clip.length > 0;
    // Begins with the pass that contains `from`. In a loop of 1 s, going from 0.95 to 1.05 visits
    // the passes starting at 0 and 1, so events at either side of the seam are raised.
    for (double start = loops ? std::floor(std::max(from, 0.0) / clip.length) * clip.length : 0; start <= to;
         start += clip.length) {
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            const double time = start + clip.events[i].time;
            if (time <= from || time > to) continue;
            LogExceptions([&] { GetRig()->Handler(clip, i)(clip.events[i].argument); });
            // The handler may have entered a state, disabled the animator or stopped time; the
            // remaining events are then dropped.
            if (entry != _entries || !IsActiveAndEnabled() || speed <= 0) return;
        }
        // Also what ends the loop for a clip of length 0, where `start` would never advance.
        if (!loops) break;
    }
}

}  // namespace Engine
