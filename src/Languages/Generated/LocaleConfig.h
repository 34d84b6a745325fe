// Which languages the game has texts for.
#pragma once

#include <array>

#include "Languages/Library/LocalLanguage.h"

namespace Languages::Generated::LocaleConfig {

inline constexpr auto DefaultLanguage = Library::LocalLanguage::English;

inline constexpr auto Supports = [] {
    using enum Library::LocalLanguage;
    return std::array{English, ChineseTraditional, Dutch,   French,  German, Italian,    Japanese,
                      Korean,  Portuguese,         Russian, Spanish, Thai,   Vietnamese, Malay,
                      Turkish, Indonesian};
}();

}  // namespace Languages::Generated::LocaleConfig
