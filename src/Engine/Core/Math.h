// The engine's geometry. Space is left-handed: x to the right, y up, z away from a camera that is not rotated.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// sRGB with straight alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xRRGGBB
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    static Color From(Vec4 v) { return {v.r, v.g, v.b, v.a}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float t) {
    return Color::From(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// Angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
// The rotation that turns +z to `forward`, keeping +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace Engine
