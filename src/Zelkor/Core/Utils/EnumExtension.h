// Over enumerations with ENUM_NAMES. One gets descriptions from an `optional<string> DescriptionOf(E)` in its
// namespace.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/EnumNames.h"

namespace Zelkor::Core::Utils::EnumExtension {

template <Engine::NamedEnum E>
std::string GetDescription(E value, bool nameInstead) {
    if constexpr (requires { DescriptionOf(value); }) {
        if (const auto description = DescriptionOf(value)) return *description;
    }
    if (!nameInstead) throw std::logic_error("没有找到DescriptionAttribute");
    return Engine::EnumName(value);
}

// Replaces `list` with every named value of E, lowest first.
template <Engine::NamedEnum E>
void GetValuesNonAlloc(E, std::vector<E>& list) {
    list.clear();
    for (const auto& entry : Engine::EnumEntries<E>()) list.push_back(entry.value);
    std::ranges::sort(list);
}

template <Engine::NamedEnum E>
std::vector<E> GetValues(E value) {
    std::vector<E> list;
    GetValuesNonAlloc(value, list);
    return list;
}

}  // namespace Zelkor::Core::Utils::EnumExtension
