/*
 * Writes the poses of clips to scene properties. Clips that name the same path and property share
 * one channel, which remembers the rest value, the pose held for a fade and the axes in use. Apply
 * works out all target values first and Write then sets them, because setting a property can run
 * hooks that come back to the rig.
 */
#include "Engine/Animation/Rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Engine {

void Rig::Apply(const Clip& clip, float time, float weight) {
    // Must come before the loops, as a first use may add channels.
    const BoundClip& bound = Find(clip);
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
        channel.keyed = glm::bvec4(false);
    }
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (bound.channels[i] < 0) continue;
        const Clip::Track& track = clip.tracks[i];
        Channel& channel = _channels[bound.channels[i]];
        // Picks axis by axis, so that tracks for "color.r" and "color.a" combine in their common
        // channel.
        channel.value = glm::mix(channel.value, track.Sample(time), track.axes);
        channel.keyed = channel.keyed || track.axes;
    }
    Write(weight);
}

void Rig::Hold() {
    // Write leaves the blended result in `value`, so a fade that interrupts another starts from
    // what is on show.
    for (Channel& channel : _channels) channel.held = channel.value;
}

void Rig::Release() {
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
        channel.keyed = glm::bvec4(false);
    }
    Write(1);
}

// By index: setting "active" runs hooks, and they may bind further clips.
void Rig::Write(float weight) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const glm::bvec4 written = channel.keyed || channel.driven;
        // Updated before the property is set, since that may run hooks. Axes on their way back to
        // rest count as driven until a write at full weight has brought them there.
        channel.driven = weight < 1 ? written : channel.keyed;
        if (!glm::any(written) || !channel.property.owner) continue;

        if (weight < 1) {
            Vec4 way = channel.value - channel.held;
            // Turns the shorter way round: from 350 to 10 the difference of -340 becomes 20, and
            // half the weight gives 0 instead of 180.
            if (channel.isRotation) way -= 360.f * glm::round(way / 360.f);
            channel.value -= way * (1 - weight);
        }
        // Other axes stay free for others to move. Angles are no separate axes: read back, they may come out as
        // another triple for the same rotation.
        const bool whole = channel.isRotation || glm::all(written);
        channel.property.set(whole ? channel.value : glm::mix(channel.property.get(), channel.value, written));
    }
}

const Rig::BoundClip& Rig::Find(const Clip& clip) {
    // Clips are known by address. Map entries stay in place, so the returned reference survives
    // further binding.
    const auto [entry, isNew] = _clips.try_emplace(&clip);
    BoundClip& bound = entry->second;
    if (!isNew) return bound;

    for (const Clip::Track& track : clip.tracks) {
        // A missing track still gets its -1, which keeps channels and tracks at the same index.
        if (bound.channels.emplace_back(FindChannel(track)) < 0) ReportMissing(clip, track.path, track.property);
    }
    std::map<std::string, Bindings> objects;
    for (const Clip::Cue& event : clip.events) {
        if (!objects.contains(event.path)) objects.emplace(event.path, BindingsAt(event.path));
        if (!bound.handlers.emplace_back(objects.at(event.path).FindHandler(event.handler))) {
            ReportMissing(clip, event.path, event.handler);
        }
    }
    return bound;
}

// A channel that exists is reused with its rest value; reading it anew could take an animated
// value for rest.
int Rig::FindChannel(const Clip::Track& track) {
    std::string name = track.path + ":" + track.property;
    const auto known = std::ranges::find(_channels, name, &Channel::name);
    if (known != _channels.end()) return static_cast<int>(known - _channels.begin());

    const Bindings bindings = BindingsAt(track.path);
    const AnimatedProperty* property = bindings.FindProperty(track.property);
    if (!property) return -1;
    const Vec4 rest = property->get();
    // The deque keeps references to its elements valid when it grows at the end, which Write needs
    // while hooks bind clips.
    _channels.push_back({std::move(name), *property, track.property == "rotation", rest, rest, rest});
    return static_cast<int>(_channels.size()) - 1;
}

Bindings Rig::BindingsAt(const std::string& path) const {
    GameObject* object = _root ? _root->FindChild(path) : nullptr;
    return object ? Bindings::Of(*object) : Bindings();
}

void Rig::ReportMissing(const Clip& clip, const std::string& path, const std::string& name) const {
    if (!_root) return;
    Log::Error(fmt::format(R"({}: the clip "{}" finds no "{}:{}".)", _root->FullPath(), clip.name, path, name));
}

}  // namespace Engine
