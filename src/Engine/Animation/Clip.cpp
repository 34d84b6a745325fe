/*
 * Reads authored clips into tracks and events, and samples them. Clip::Read splits each name into
 * path and property, checks the order of keys and derives the length; malformed input is reported
 * through Field::Fail on the offending field. Sample and Wrap rely on what reading established:
 * tracks have at least one key, and keys are in order of time.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {
namespace {

// "PATH:NAME", or just "NAME" for the animated object itself.
std::pair<std::string, std::string> SplitPath(const std::string& text) {
    // The last colon divides: "arm/bulb:color.a" gives the path "arm/bulb" and the property
    // "color.a".
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return {".", text};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

float ReadTime(const Field& field, float earliest = 0) {
    const auto time = field.As<float>();
    // Equal times pass, so two keys at one time make a jump.
    if (time < earliest) field.Fail(earliest > 0 ? "keys must be in order of time" : "a time cannot be negative");
    return time;
}

Clip::Key ReadKey(const Field& field, Ease ease, Clip::Track& track) {
    const auto items = field.Items();
    if (items.size() != 2 && items.size() != 3) field.Fail("expected [time, value] or [time, value, ease]");
    Clip::Key key{.time = ReadTime(items[0], track.keys.empty() ? 0 : track.keys.back().time), .ease = ease};

    const Field& value = items[1];
    if (value.Value().is_boolean()) {
        // A single value fills all four numbers; the track's axes decide which of them count.
        key.value = Vec4(value.As<bool>());
        // A boolean switches at its key instead of blending. An ease given as third item still
        // overrides this below.
        key.ease = Ease::Step;
    } else if (value.Value().is_string()) {
        key.value = value.As<Color>().ToVec4();
    } else if (value.Value().is_array()) {
        const auto numbers = value.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) value.Fail("expected two to four numbers");
        std::ranges::copy(numbers, &key.value.x);
        // Numbers not given are left alone: [1, 2] takes z and w away from the whole track, not
        // just from this key.
        for (int axis = static_cast<int>(numbers.size()); axis < 4; ++axis) track.axes[axis] = false;
    } else {
        key.value = Vec4(value.As<float>());
    }
    if (items.size() == 3) items[2].Into(key.ease);
    return key;
}

Clip::Track ReadTrack(const std::string& name, const Field& keys, Ease ease) {
    Clip::Track track;
    std::tie(track.path, track.property) = SplitPath(name);
    if (const auto dot = track.property.find('.'); dot != std::string::npos) {
        const std::string suffix = track.property.substr(dot + 1);
        // The length is checked first because find would also accept "xy". Colour letters follow
        // the axes, so "a" at position 7 becomes 7 % 4 = 3, the same number as w.
        const auto axis = suffix.size() == 1 ? std::string_view("xyzwrgba").find(suffix) : std::string::npos;
        if (axis == std::string::npos) keys.Fail("expected one of x, y, z, w, r, g, b, a after the dot");
        track.axes = glm::bvec4(false);
        track.axes[axis % 4] = true;
        track.property.resize(dot);
    }
    // Comes after the suffix has set the axes, since keys may narrow them further.
    for (const Field& key : keys.Items()) track.keys.push_back(ReadKey(key, ease, track));
    if (track.keys.empty()) keys.Fail("a track needs a key");
    return track;
}

Clip::Cue ReadCue(const Field& field) {
    const auto items = field.Items();
    if (items.size() != 2 && items.size() != 3) field.Fail("expected [time, handler] or [time, handler, number]");
    auto [path, handler] = SplitPath(items[1].As<std::string>());
    return {ReadTime(items[0]), std::move(path), std::move(handler), items.size() == 3 ? items[2].As<int>() : 0};
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const {
    // Finds the first key later than `time`, so the divisor below is above zero even where keys
    // share a time, and the last of those wins. With keys 1 at 0 s and 2 at 0.5 s, 0.25 s gives
    // half the way, 1.5 when linear.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

void Clip::Read(Field fields) {
    fields("name", name);
    fields("loop", loop);
    const Ease ease = fields.Get("ease", Ease::Linear);
    if (const auto authored = fields.Find("tracks")) {
        for (const auto& [property, keys] : authored->Members()) {
            length = std::max(length, tracks.emplace_back(ReadTrack(property, keys, ease)).keys.back().time);
        }
    }
    if (const auto authored = fields.Find("events")) {
        for (const Field& item : authored->Items()) {
            Cue event = ReadCue(item);
            length = std::max(length, event.time);
            // Events at the same time keep their authored order.
            const auto place = std::ranges::upper_bound(events, event.time, {}, &Cue::time);
            events.insert(place, std::move(event));
        }
    }
    // Read last, so that it replaces the derived length. It may cut off keys, but not events.
    if (const auto authored = fields.Find("length")) {
        length = ReadTime(*authored);
        if (!events.empty() && events.back().time > length) authored->Fail("an event lies past the end");
    }
}

float Clip::Wrap(double seconds) const {
    // A loop of 1 s played for 2.25 s is at 0.25; at exactly 2 s it is back at 0.
    return static_cast<float>(loop && length > 0 ? std::fmod(seconds, length) : std::min<double>(seconds, length));
}

}  // namespace Engine
