/*
 * Plays a timeline on bound components. While playing, Update moves `time` on and clamps it to the
 * length, poses the targets through Evaluate, then sends the signals that the step has passed.
 * Bindings are keyed by output index and may outnumber the outputs, so both walks check the index
 * first.
 */
#include "Engine/Animation/Timeline.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"

namespace Engine {

void Timeline::Signal::Read(Field field) {
    const auto items = field.Items();
    if (items.size() != 2) field.Fail("expected [time, name]");
    items[0].Into(time);
    items[1].Into(name);
}

void Timeline::Output::Read(Field fields) {
    fields("state", state);
    fields("clip", clip);
    fields("signals", signals);
}

void Timeline::Read(Field fields) {
    fields.Require("length", length);
    fields.Require("outputs", outputs);
}

void TimelinePlayer::Bind(std::size_t output, Component& target) {
    _bindings[output] = {target};
}

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    Stop();
    // A rig is built on first use and then kept for later poses. Dropping it here makes the next
    // Evaluate build a new one for the new timeline's clip.
    for (auto& [output, binding] : _bindings) binding.rig.reset();
    _timeline = std::move(timeline);
}

void TimelinePlayer::Stop() {
    _playing = false;
    time = 0;
}

void TimelinePlayer::Evaluate() {
    for (auto& [index, binding] : _bindings) {
        if (!_timeline || index >= _timeline->outputs.size() || !binding.target) continue;
        const Timeline::Output& output = _timeline->outputs[index];
        if (output.clip) {
            if (!binding.rig) binding.rig.emplace(binding.target->Owner());
            binding.rig->Apply(*output.clip, output.clip->Wrap(time));
        }
        auto* animator = dynamic_cast<Animator*>(binding.target.Get());
        // Play is called only on a change of state; otherwise the state would be started again on
        // every evaluation.
        if (animator && !output.state.empty() && animator->CurrentState().name != output.state) {
            animator->Play(output.state);
        }
    }
}

void TimelinePlayer::Update() {
    if (!_playing || !_timeline) return;
    const float from = time, to = time + Time::Delta();
    time = std::min(to, _timeline->length);
    // A step that lands exactly on the length keeps playing, because SendSignals leaves out `to`.
    // With length 6 and a signal at 6, a step to 6.0 doesn't send it; the next step, from 6.0,
    // does, and ends the playing.
    _playing = to <= _timeline->length;
    Evaluate();
    SendSignals(from, to);
}

// Last in a frame's work, and over a timeline of its own, because a reaction may stop, rewind or replace it.
void TimelinePlayer::SendSignals(float from, float to) {
    const auto timeline = _timeline;
    for (const auto& [index, binding] : _bindings) {
        auto* receiver = dynamic_cast<SignalReceiver*>(binding.target.Get());
        if (!receiver || index >= timeline->outputs.size()) continue;
        for (const Timeline::Signal& signal : timeline->outputs[index].signals) {
            if (signal.time >= from && signal.time < to) receiver->Receive(signal.name);
        }
    }
}

}  // namespace Engine
