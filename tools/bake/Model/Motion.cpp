/*
 * Turns motion written in the modelling language into JSON clips. Repeating motions become loops,
 * functions from cycles to a pose; PoseAt adds them up, LoopClip samples the sum, and Tracks drops
 * the keys that linear playback can do without. Routes and walks follow a closed curve measured by
 * distance, so their speed is even. Keyed states take another way: AddState reads their tracks
 * directly and links the states through triggers and fades. All numbers pass through ToJson, which
 * rounds them.
 */
#include "bake/Model/Motion.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "bake/Model/Geometry.h"

namespace Bake::Model {
namespace {

// A sine counted in whole turns: 0.25 gives 1, and any whole number gives about 0.
float Wave(float cycles) {
    return std::sin(glm::radians(360 * cycles));
}

// A row of the table of loops. Each pose must come back to its start after one cycle, apart from
// whole turns, or the clip would jump where it repeats.
struct LoopKind {
    std::string_view name;
    // Without a suffix of x, y or z.
    int axis;
    // Poses taken per cycle. Turns between two of them must stay under 180 degrees for Tracks to
    // follow them, so an even spin can do with 4, at 90 degrees each.
    int samples;
    Pose (*pose)(float amount, Vec3 axis, float cycles);
};

constexpr LoopKind LoopKinds[] = {
    {"spin", 1, 4, [](float, Vec3 axis, float t) { return Pose{.rotation = axis * 360.f * t}; }},
    {"bob", 1, 16, [](float by, Vec3 axis, float t) { return Pose{.position = axis * by * Wave(t)}; }},
    {"sway", 2, 16, [](float by, Vec3 axis, float t) { return Pose{.rotation = axis * by * Wave(t)}; }},
    {"hop", 1, 16, [](float by, Vec3 axis, float t) { return Pose{.position = axis * by * std::abs(Wave(t / 2))}; }},
    {"pulse", 1, 16, [](float by, Vec3, float t) { return Pose{.scale = Vec3(1 + by * Wave(t))}; }},
    {"flicker", 1, 24,
     [](float by, Vec3 axis, float t) {
         // Two and three waves fit a cycle, so it looks uneven but still closes. A surge of 0.1
         // scales by 1.1 along the axis and 0.95 across it, which nearly keeps the volume.
         const float surge = by * (0.6f * Wave(2 * t) + 0.4f * Wave(3 * t + 0.3f));
         return Pose{.rotation = {0, 0, 25 * by * Wave(t)}, .scale = 1 - surge / 2 + axis * 1.5f * surge};
     }},
    {"rise", 1, 32,
     [](float by, Vec3 axis, float t) {
         // It is out of sight for a moment on either side of the jump back.
         const float life = std::clamp((glm::fract(t) - 0.04f) / 0.92f, 0.f, 1.f);
         // Halfway through, it is at half the distance and full size; the size falls to 0 at both
         // ends.
         return Pose{.position = axis * by * life, .scale = Vec3(Wave(life / 2))};
     }},
    {"orbit", 1, 48,
     [](float radius, Vec3, float t) {
         // Starts at +x and moves towards -z, turning along, so that the model's front leads.
         return Pose{.position = radius * Vec3(Wave(t + 0.25f), 0, -Wave(t)), .rotation = {0, 360 * t, 0}};
     }},
};

// A closed curve by the distance along it.
class Circuit {
public:
    // Keeps each curve point with the distance run up to it. The start is repeated at the end, so
    // that the last stretch back is measured too.
    explicit Circuit(const std::vector<Vec3>& points) {
        if (points.size() < 3) throw ScriptError("a round needs at least three points");
        _points = Spline(points, true, {4});
        _points.push_back(Vec3(_points.front()));
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _distances.push_back(Length() + glm::distance(_points[i - 1], _points[i]));
        }
    }

    float Length() const { return _distances.back(); }

    // A model's front is -z.
    Pose At(float rounds) const {
        // The direction is taken between points 0.1 before and after, which evens out the small
        // corners of the curve. It works across the start as well, since Point wraps around.
        const Vec3 way = Point(rounds + 0.1f / Length()) - Point(rounds - 0.1f / Length());
        // Moving towards -z gives a yaw of 0, towards -x one of 90 degrees.
        return {Point(rounds),
                glm::degrees(Vec3(std::atan2(way.y, std::hypot(way.x, way.z)), std::atan2(-way.x, -way.z), 0))};
    }

private:
    Vec3 Point(float rounds) const {
        const float distance = glm::fract(rounds) * Length();
        // The first distance is 0, so the result is at least 1 and has a point before it. Leaving
        // out the last entry keeps it in range even when rounding puts the distance at the full
        // length.
        const std::size_t to =
            std::upper_bound(_distances.begin(), _distances.end() - 1, distance) - _distances.begin();
        return glm::mix(_points[to - 1], _points[to],
                        (distance - _distances[to - 1]) / (_distances[to] - _distances[to - 1]));
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances{0};
};

using Samples = std::vector<std::pair<float, Pose>>;

// Leaves out the tracks that stay at rest, and the keys that lie on the line between their neighbours.
Json Tracks(Samples samples) {
    // Moves each rotation by whole turns to within half a turn of the one before: 170 followed by
    // -170 becomes 190. Otherwise playback would swing back through nearly a full turn. It has to
    // go in order, as each step builds on the last.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        Vec3& rotation = samples[i].second.rotation;
        rotation -= 360.f * glm::round((rotation - samples[i - 1].second.rotation) / 360.f);
    }
    Json tracks = Json::object();
    for (const auto& [name, member] :
         {std::pair("position", &Pose::position), {"rotation", &Pose::rotation}, {"scale", &Pose::scale}}) {
        const auto value = [&](std::size_t i) { return samples[i].second.*member; };
        if (std::ranges::all_of(samples, [&](const auto& s) { return s.second.*member == Pose().*member; })) continue;
        for (std::size_t i = 0, kept = 0; i < samples.size(); ++i) {
            if (i > 0 && i + 1 < samples.size()) {
                // The sample is tested against the line from the last kept key to the next sample.
                // The first and last are always kept, since they hold the clip's ends.
                const float t = (samples[i].first - samples[kept].first) / (samples[i + 1].first - samples[kept].first);
                if (glm::distance(glm::mix(value(kept), value(i + 1), t), value(i)) < 3e-4f) continue;
            }
            tracks[name].push_back({ToJson(samples[i].first), ToJson(value(i))});
            kept = i;
        }
    }
    return tracks;
}

// The words "at" and "s" set whole vectors, the others one component; Keys reads the values
// accordingly.
const std::map<std::string_view, std::string_view> KeyedProperties{
    {"at", "position"},   {"x", "position.x"},  {"y", "position.y"},  {"z", "position.z"},
    {"rx", "rotation.x"}, {"ry", "rotation.y"}, {"rz", "rotation.z"}, {"s", "scale"},
};

// Of `time:value` or `time:value:Ease`. The track starts and ends at rest unless it says otherwise.
Json Keys(const Statement& track, Scope& scope, float length) {
    const auto value = [&](const Value& given) {
        return track.word == "at" || track.word == "s" ? ToJson(given.AsVec3()) : ToJson(given.At(0));
    };
    Json keys = Json::array();
    // The first argument names the part. The caller makes sure that at least one key follows it,
    // so front and back below exist.
    for (const std::string& key : std::span(track.arguments).subspan(1)) {
        const auto pieces = Engine::Strings::Split(key, ':');
        if (pieces.size() < 2) throw ScriptError(fmt::format("expected time:value in place of \"{}\"", key));
        keys.push_back({ToJson(scope.Evaluate(pieces[0]).At(0)), value(scope.Evaluate(pieces[1]))});
        if (pieces.size() > 2) keys.back().push_back(pieces[2]);
    }
    // Rest means 1 for a scale and 0 for the others.
    const Json rest = value({{track.word == "s" ? 1.f : 0.f}});
    if (keys.front()[0] > 0) keys.insert(keys.begin(), Json{0, rest});
    // The length is rounded like the key times, so that a key at the very end is recognised. With
    // length 2, the single key 1:3 becomes 0:0, 1:3, 2:0.
    if (keys.back()[0] < ToJson(length)) keys.push_back({ToJson(length), rest});
    return keys;
}

}  // namespace

// Tries every kind with every suffix, so one statement can combine several loops. The phase is
// shared by them all and counted in cycles.
std::vector<Loop> TakeLoops(Arguments& arguments) {
    const float phase = arguments.Number("phase", 0);
    std::vector<Loop> loops;
    for (const LoopKind& kind : LoopKinds) {
        for (const std::string_view suffix : {"", "x", "y", "z"}) {
            const auto option = arguments.Option(fmt::format("{}{}", kind.name, suffix));
            if (!option) continue;
            // A spin has only a period; the others give an amount and then a period.
            const float amount = option->At(0), period = option->At(kind.name == "spin" ? 0 : 1);
            if (period == 0) throw ScriptError("a loop takes some time");
            Vec3 axis(0);
            // A suffix picks the axis by its letter, so "swayx" turns about x where plain "sway"
            // turns about z.
            axis[suffix.empty() ? kind.axis : suffix[0] - 'x'] = 1;
            // A negative period runs backwards, and an orbit then faces about.
            const Vec3 about(0, kind.name == "orbit" && period < 0 ? 180 : 0, 0);
            // The function holds copies of its values, so it outlives the arguments. The phase is
            // added after the sign, and so shifts backward loops the same way.
            loops.push_back({std::abs(period), kind.samples, [=](float cycles) {
                                 Pose pose = kind.pose(amount, axis, (period < 0 ? -cycles : cycles) + phase);
                                 pose.rotation += about;
                                 return pose;
                             }});
        }
    }
    return loops;
}

// One cycle is one round. The curve is measured once and kept inside the loop, for use at each
// sample.
Loop Route(const std::vector<Vec3>& points, float period) {
    if (period <= 0) throw ScriptError("a route takes some time");
    return {period, 12 * static_cast<int>(points.size()),
            [circuit = Circuit(points)](float t) { return circuit.At(t); }};
}

// Positions and rotations add up, while scales multiply. Without loops it gives the pose at rest:
// the longest period is looked up inside the loop, so it is never asked of an empty list.
Pose PoseAt(const std::vector<Loop>& loops, float seconds) {
    Pose sum;
    for (const Loop& loop : loops) {
        const float length = std::ranges::max(loops, {}, &Loop::period).period;
        // Each loop is fitted to a whole number of cycles in the longest period, so that all end
        // together. Periods of 4 and 1.5 give 2.67, rounded to 3 cycles, so the shorter one really
        // takes 1.33 seconds.
        const Pose pose = loop.pose(seconds / length * std::round(length / loop.period));
        sum = {sum.position + pose.position, sum.rotation + pose.rotation, sum.scale * pose.scale};
    }
    return sum;
}

// Needs at least one loop, as there is no longest period otherwise.
Json LoopClip(const std::vector<Loop>& loops) {
    const float length = std::ranges::max(loops, {}, &Loop::period).period;
    int count = 0;
    // The loop with the most poses over the whole clip decides: a spin of 4 seconds needs 4, a bob
    // of 1 second beside it 4 * 16 = 64.
    for (const Loop& loop : loops) count = std::max<int>(count, loop.samples * std::round(length / loop.period));
    Samples samples;
    // The last sample, at the full length, repeats the first pose and closes the clip.
    for (int i = 0; i <= count; ++i) samples.emplace_back(length * i / count, PoseAt(loops, length * i / count));
    return {{"length", ToJson(length)}, {"loop", true}, {"tracks", Tracks(samples)}};
}

// A walk from rest, once around and back to rest. At its start and end it turns on the spot, as
// the curve begins and ends at the first point.
Json WalkClip(const std::vector<Vec3>& points, float speed) {
    constexpr float TurnSeconds = 0.3f;
    const Circuit circuit(points);
    const float seconds = circuit.Length() / speed;
    const int count = static_cast<int>(seconds * 8) + 8;
    Samples samples{{0, {points[0]}}};
    for (int i = 0; i <= count; ++i) {
        Pose pose = circuit.At(static_cast<float>(i) / count);
        // Without this, the walker would lean with the slope instead of staying upright.
        pose.rotation.x = 0;
        samples.emplace_back(TurnSeconds + seconds * i / count, pose);
    }
    samples.emplace_back(seconds + 2 * TurnSeconds, Pose{points[0]});
    return {{"length", ToJson(samples.back().first)}, {"tracks", Tracks(samples)}};
}

// Adds one keyed state. The first state always loops and is the one that the others return to.
void AddState(Json& states, const Statement& clip, Scope& scope,
              const std::function<std::vector<std::string>(const std::string&)>& pathsOf) {
    Arguments arguments(clip.arguments, scope);
    const std::string name = arguments.Name();
    const auto on = arguments.Text("on"), off = arguments.Text("off");
    const bool loops = arguments.Flag("loop") || states.empty();
    const float length = scope.Evaluate(arguments.Name()).At(0);
    arguments.RequireDone();

    Json state{{"length", ToJson(length)}, {"loop", loops}, {"ease", "InOutSine"}, {"tracks", Json::object()}};
    for (const Statement& line : clip.body) {
        const auto property = KeyedProperties.find(line.word);
        if (line.word == "event" && line.arguments.size() == 2) {
            state["events"].push_back({ToJson(scope.Evaluate(line.arguments[0]).At(0)), line.arguments[1]});
        } else if (property != KeyedProperties.end() && line.arguments.size() >= 2) {
            // Several parts can share a name, and each of them gets the same keys.
            for (const std::string& path : pathsOf(line.arguments[0])) {
                // An empty path is the part itself and gives just the property; others have the
                // form path:property.
                state["tracks"][fmt::format("{}{}{}", path, path.empty() ? "" : ":", property->second)] =
                    Keys(line, scope, length);
            }
        } else {
            throw ScriptError(fmt::format("line {} is neither a track nor an event", line.line));
        }
    }

    const auto fadeTo = [](const std::string& target) { return Json{{"to", target}, {"fade", 0.15}}; };
    // The first state is its own target, as it is not in the list yet.
    const std::string first = states.empty() ? name : states.begin().key();
    // A state that plays once needs somewhere to go when it ends.
    if (!loops) state["next"] = fadeTo(first);
    if (off) state["on"][*off] = fadeTo(first);
    states[name] = std::move(state);
    // Comes after the state is stored: when this is the first state, storing it later would wipe
    // out the trigger. Entering is set on the first state, leaving on this one.
    if (on) states[first]["on"][*on] = fadeTo(name);
}

// Rounds to four places as a double, so that 0.1f is written as 0.1 and not with a float's stray
// digits. Adding 0.0 turns a negative zero into a plain one.
Json ToJson(float number) {
    return std::round(static_cast<double>(number) * 1e4) / 1e4 + 0.0;
}

Json ToJson(Vec3 vector) {
    return {ToJson(vector.x), ToJson(vector.y), ToJson(vector.z)};
}

Json ToJson(Color color) {
    // Rounded rather than cut off, so a channel of 0.2 is 51 and is written as 33.
    const glm::ivec4 bytes(glm::round(color.ToVec4() * 255.f));
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Bake::Model
