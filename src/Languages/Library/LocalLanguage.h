/*
 * Gives each language a number and a name as text. The enum and the ENUM_NAMES list below it are
 * separate lists, so a language added to one must be added to the other with the same spelling.
 */
#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Languages::Library {

// Any of these may be the current language; one without a text table shows English. The names are stored.
enum class LocalLanguage : std::int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Malay,
    Hindi,
    // Stands apart from the run above, which goes from 0 for Afrikaans to 43 for Hindi, so a
    // language can be appended after Hindi without moving this value.
    Unknown = 999,
};
// As the names are stored, a renamed entry would no longer match what was saved under its old
// name.
ENUM_NAMES(LocalLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Malay, Hindi, Unknown)

}  // namespace Languages::Library
