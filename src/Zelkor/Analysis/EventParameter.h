// One named value of an analytics event. A plain value, for any thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Strings.h"

namespace Zelkor::Analysis {

struct EventParameter {
    using Variant = std::variant<std::int64_t, double, std::string>;

    // The value's exact type decides its kind: signed integers of 32 and 64 bits are integers, float and double are
    // floating, and all else (a size_t too) is sent as its text. An absent value is the text "null".
    //
    //     SendEvent("game_win", {{"levelid", 12}, {"mode", "classic"}, {"time", FormatDecimal(seconds, 1)}});
    template <class T>
    EventParameter(std::string key, const T& value) : Key(std::move(key)), Value(Convert(value)) {}

    // The value as text, whatever its kind.
    std::string ValueText() const;

    bool operator==(const EventParameter&) const = default;

    std::string Key;
    Variant Value;

private:
    template <class T>
    static Variant Convert(const std::optional<T>& value) {
        return value ? Convert(*value) : Convert(std::nullopt);
    }

    template <class T>
    static Variant Convert(const T& value) {
        if constexpr (std::same_as<T, Variant>) {
            return value;
        } else if constexpr (std::same_as<T, std::nullopt_t> || std::is_null_pointer_v<T>) {
            return "null";
        } else if constexpr (std::signed_integral<T> && sizeof(T) >= sizeof(std::int32_t)) {
            return std::int64_t{value};
        } else if constexpr (std::floating_point<T>) {
            return double{value};
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::integral<T>) {
            return Engine::Strings::ToText(value);
        } else if constexpr (Engine::NamedEnum<T>) {
            return Engine::EnumName(value);
        } else if constexpr (std::is_pointer_v<T>) {
            return value ? value : "null";
        } else if constexpr (std::constructible_from<std::string, const T&>) {
            return std::string(value);
        } else {
            return value.ToString();
        }
    }
};

using EventParameters = std::vector<EventParameter>;

}  // namespace Zelkor::Analysis
