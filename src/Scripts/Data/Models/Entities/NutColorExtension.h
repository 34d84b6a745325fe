// What goes with each nut colour. Any thread.
#pragma once

#include <span>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Scripts/Data/Models/Entities/BoltData.h"

namespace Quillmere::Scripts::Data::Models::Entities::NutColorExtension {

// 'a' for Red up to 'm' for Hide.
constexpr char ToChar(NutColor color) {
    return static_cast<char>('a' - 1 + static_cast<int>(color));
}
constexpr NutColor FromChar(char letter) {
    return static_cast<NutColor>(letter - 'a' + 1);
}
constexpr NutData ToData(NutColor color) {
    return {color};
}

// The colour of the nut's particles. Throws std::out_of_range for Empty and for a value that is no colour.
Engine::Color ToRGB(NutColor color);
// The Chinese name; empty where ToRGB throws.
std::string_view ColorToLoadStr(NutColor color);
// Every colour that a skin draws, Hide last.
std::span<const NutColor> GetSupportedColor();

}  // namespace Quillmere::Scripts::Data::Models::Entities::NutColorExtension
