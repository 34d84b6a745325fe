#include "bake/nuts/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake::Nuts {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Cos30 = std::numbers::sqrt3_v<float> / 2;

// What two solids share, with the edge between them rounded over about `width`.
float Intersect(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.f) / width;
    return std::max(a, b) + overlap * overlap * width / 4;
}

float Unite(float a, float b, float width) {
    return -Intersect(-a, -b, width);
}

// With corners on the x axis.
float Hexagon(Vec2 point, float radius, float rounding) {
    point = glm::abs(point);
    const float slanted = Cos30 * point.x + 0.5f * point.y;
    const float opposite = Cos30 * point.x - 0.5f * point.y;
    return Intersect(slanted, std::max(point.y, opposite), rounding) - Cos30 * radius;
}

// How far a right-hand thread is cut in at a point: from 0 on a crest to 1 in a groove.
float Groove(Vec3 point, float pitch) {
    return 0.5f + 0.5f * std::cos(2 * Pi * point.y / pitch - std::atan2(point.z, point.x));
}

// Sloping flanks make a threaded surface nearer than its radius says.
float ThreadSlack(float depth, float pitch) {
    return 1 / std::hypot(1.f, Pi * depth / pitch);
}

float Segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return glm::distance(point, from + way * std::clamp(glm::dot(point - from, way) / glm::dot(way, way), 0.f, 1.f));
}

}  // namespace

Solid NutSolid(const Skin& skin, const Studio& studio, float turnDegrees) {
    const Skin::Nut nut = skin.nut;
    const float half = studio.TrueHeight(nut.height) / 2;
    const float pitch = studio.TrueHeight(skin.bolt.threadPitch);
    const float depth = skin.bolt.threadDepth / 3;
    const float slack = ThreadSlack(depth, pitch);
    const Vec2 turn(std::cos(glm::radians(turnDegrees)), std::sin(glm::radians(turnDegrees)));

    const auto distance = [=](Vec3 point) {
        const Vec2 level(turn.x * point.x + turn.y * point.z, turn.x * point.z - turn.y * point.x);
        const float out = glm::length(level);
        const float beyondFace = std::abs(point.y) - half;

        // The sides bulge slightly, so that light runs across them as on a moulded toy.
        const float ball = glm::length(Vec2(out, 1.5f * point.y)) - 0.93f * nut.radius;
        const float sides = glm::mix(Hexagon(level, nut.radius, 1.1f * nut.rounding), ball, 0.08f);
        // A cone takes the corners off, which leaves each side with arched edges.
        const float cone = Cos30 * (beyondFace + nut.chamfer) + 0.5f * (out - nut.radius);
        const float body = Intersect(sides, Intersect(beyondFace, cone, 0.6f * nut.rounding), nut.rounding);

        float hole = nut.holeRadius - out;
        // The thread is left unturned: a sixth of a turn would not bring it back to where it began.
        if (hole > -4 * nut.rounding) hole = (hole + depth * (Groove(point, pitch) - 0.5f)) * slack;
        return Intersect(body, hole, 1.3f * nut.rounding);
    };
    return {distance, nut.radius, -half - 1, half + 1};
}

Solid BoltSolid(const Skin& skin, const Studio& studio, int capacity) {
    const Skin::Bolt& bolt = skin.bolt;
    const float baseRadius = bolt.baseRadius;
    const float baseTop = studio.TrueHeight(bolt.baseHeight);
    const float top = studio.TrueHeight(bolt.baseHeight + capacity * skin.nut.height + bolt.tip);
    const float rodRadius = bolt.rodRadius;
    const float pitch = studio.TrueHeight(bolt.threadPitch);
    const float depth = bolt.threadDepth;
    const float slack = ThreadSlack(depth, pitch);

    const auto distance = [=](Vec3 point) {
        const float out = glm::length(Vec2(point.x, point.z));
        float base = Intersect(out - baseRadius, std::abs(point.y - baseTop / 2) - baseTop / 2, 0.7f * baseTop);
        // A turned ring, which an empty bolt shows.
        base = Intersect(base, 2.2f - glm::length(Vec2(out - 0.68f * baseRadius, point.y - baseTop - 1)), 2);

        float rod = out - rodRadius;
        if (rod < 2 * depth) {
            // The thread runs out below the tip, which leaves that round.
            const float cut =
                glm::mix(0.45f, Groove(point, pitch), glm::smoothstep(0.3f, 0.9f, (top - point.y) / pitch));
            rod = glm::mix((rod + depth * cut) * slack, rod, std::max(rod, 0.f) / (2 * depth));
        }
        const float dome = point.y - top + 3 * std::min(out * out / (rodRadius * rodRadius), 1.f);
        return Unite(base, std::max(Intersect(rod, dome, depth), -point.y), depth);
    };
    return {distance, baseRadius + 1, -1, top + 1};
}

float QuestionMark(Vec2 point) {
    constexpr float Stroke = 0.1f;
    constexpr float Radius = 0.205f;
    constexpr Vec2 Middle(0, 0.195f);
    const auto onHook = [&](float angle) { return Middle + Radius * Vec2(std::cos(angle), std::sin(angle)); };

    // The hook runs from the left, over the top, to the lower right.
    constexpr float Start = 0.94f * Pi;
    constexpr float End = -0.3f * Pi;
    const float hook = glm::distance(point, onHook(std::clamp(std::atan2(point.y - Middle.y, point.x), End, Start)));
    const float tip = glm::distance(point, onHook(Start));
    const float stem = Segment(point, onHook(End), {0, -0.085f});
    const float dot = glm::distance(point, {0, -0.38f}) - 0.02f;
    return std::min({hook, tip, stem, dot}) - Stroke;
}

}  // namespace Bake::Nuts
