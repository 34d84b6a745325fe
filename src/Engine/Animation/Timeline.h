// Animations and signals laid out in time, for objects that are chosen when it is played. Main thread only.
//
//     {"length": 6, "outputs": [{"state": "Walk"}, {"clip": {"tracks": {...}}}, {"signals": [[6, "End"]]}]}
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Rig.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Engine {

struct Timeline {
    struct Signal {
        void Read(Field field);

        float time = 0;
        std::string name;
    };

    // A track, with any of these.
    struct Output {
        void Read(Field fields);

        // The bound Animator is held in this state.
        std::string state;
        // Played on the bound component's object.
        std::optional<Clip> clip;
        // Sent to the bound SignalReceiver.
        std::vector<Signal> signals;
    };

    void Read(Field fields);

    float length = 0;
    std::vector<Output> outputs;
};

class SignalReceiver final : public Component {
public:
    void AddReaction(const std::string& signal, Action reaction) { _reactions[signal] += std::move(reaction); }
    void Receive(const std::string& signal) { _reactions[signal](); }

private:
    std::map<std::string, Event<>> _reactions;
};

// Plays a timeline once, in game time, for as long as it is enabled. An output that is not bound does nothing.
class TimelinePlayer final : public Component {
public:
    // Bindings go by the output's place in the timeline, and stay when the timeline is replaced.
    void Bind(std::size_t output, Component& target);
    // Stops, and goes back to the start.
    void SetTimeline(std::shared_ptr<const Timeline> timeline);

    // Goes on from `time`.
    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    // Pauses, and goes back to the start. The objects stay as they are.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Poses the objects as they are at `time`. It sends no signal.
    void Evaluate();

    // In seconds. A signal is sent when playing reaches it.
    float time = 0;

private:
    struct Binding {
        Ref<Component> target;
        std::optional<Rig> rig;
    };

    void Update() override;
    void SendSignals(float from, float to);

    std::shared_ptr<const Timeline> _timeline;
    std::map<std::size_t, Binding> _bindings;
    bool _playing = false;
};

}  // namespace Engine
