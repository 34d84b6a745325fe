// The texts of each language, one language_CODE.cpp each (docs/languages.md). Any thread.
//
// A table is built at its first lookup and never changes. It matches keys exactly and knows nothing of the others.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

namespace Languages::Generated {

// A stored text, good for the life of the process, or nothing.
using Property = std::optional<std::string_view>;

using TextTable = std::unordered_map<std::string_view, std::string_view>;

inline Property Find(const TextTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : Property(found->second);
}

// Named by LanguageExtension::ToCode, which is why Thai and Turkish look swapped.
// clang-format off
struct LanguageEn   { static Property ReadProperty(std::string_view key); };  // English, which has every key.
struct LanguageDe   { static Property ReadProperty(std::string_view key); };  // German
struct LanguageEs   { static Property ReadProperty(std::string_view key); };  // Spanish
struct LanguageFr   { static Property ReadProperty(std::string_view key); };  // French
struct LanguageIn   { static Property ReadProperty(std::string_view key); };  // Indonesian
struct LanguageIt   { static Property ReadProperty(std::string_view key); };  // Italian
struct LanguageJa   { static Property ReadProperty(std::string_view key); };  // Japanese
struct LanguageKo   { static Property ReadProperty(std::string_view key); };  // Korean
struct LanguageMs   { static Property ReadProperty(std::string_view key); };  // Malay
struct LanguageNl   { static Property ReadProperty(std::string_view key); };  // Dutch
struct LanguagePt   { static Property ReadProperty(std::string_view key); };  // Portuguese
struct LanguageRu   { static Property ReadProperty(std::string_view key); };  // Russian
struct LanguageTh   { static Property ReadProperty(std::string_view key); };  // Turkish
struct LanguageTr   { static Property ReadProperty(std::string_view key); };  // Thai
struct LanguageVi   { static Property ReadProperty(std::string_view key); };  // Vietnamese
struct LanguageZhHK { static Property ReadProperty(std::string_view key); };  // Traditional Chinese
// clang-format on

}  // namespace Languages::Generated
