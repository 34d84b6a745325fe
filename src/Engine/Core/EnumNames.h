// Names for enumerators, for log lines, addresses and stored texts.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Strings.h"

// Goes after the enum, in its namespace (for a nested enum, after the class): ENUM_NAMES(LevelMode, Classic, Special)
#define ENUM_NAMES(Enum, ...)                                                                                     \
    [[maybe_unused]] inline const auto& NameTable(Enum) {                                                         \
        using enum Enum;                                                                                          \
        static const auto& table = *new auto(::Engine::Detail::MakeNameTable<Enum>({__VA_ARGS__}, #__VA_ARGS__)); \
        return table;                                                                                             \
    }

namespace Engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NameTable(value); };

// In the order of the ENUM_NAMES line.
template <NamedEnum E>
const std::vector<EnumEntry<E>>& EnumEntries() {
    return NameTable(E{});
}

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

namespace Detail {

template <class E>
std::vector<EnumEntry<E>> MakeNameTable(std::initializer_list<E> values, std::string_view list) {
    const auto names = Strings::Split(list, ',');
    std::vector<EnumEntry<E>> table;
    for (const E value : values) table.push_back({value, Strings::Trim(names[table.size()])});
    return table;
}

}  // namespace Detail
}  // namespace Engine
