#include "Engine/Core/Math.h"

#include <charconv>

#include "Engine/Core/Strings.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        static constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
            {"black", 0x000000}, {"blue", 0x0000FF},  {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},   {"green", 0x008000},
            {"grey", 0x808080},  {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
            {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};
        const std::string lower = Strings::ToLower(text);
        for (const auto& [name, rgb] : Names) {
            if (name == lower) return Hex(rgb);
        }
        return std::nullopt;
    }

    text.remove_prefix(1);
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    Vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) return {};
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return From(channels);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float x = std::asin(glm::clamp(-m[2].y, -1.f, 1.f));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3(x, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(x, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::length(side) < 1e-6f ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
