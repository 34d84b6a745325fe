/*
 * Looks up the game's texts and pictures by key and holds the one table of languages that the menu
 * offers. Both lookups convert the key in the same way and log the converted form once the lookup
 * has returned. The language functions all read the same table, and a language without a row is
 * treated as English.
 */
#include "Scripts/Util/LocaleUtil.h"

#include <algorithm>
#include <array>

#include "Languages/Library/LanguageExtension.h"
#include "Languages/Library/LocaleRuntime.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Util::LocaleUtil {
namespace {

using namespace Languages::Library;

struct MenuEntry {
    LocalLanguage language;
    const char* ownName;
    const char* analyticsCode;
};

// The order is the menu's. English must stay first, because EntryOrEnglish falls back on the front
// row. Some analytics codes are not the ISO 639 ones, such as "kr" for Korean and "vn" for
// Vietnamese, so don't use them as language tags.
constexpr auto Menu = std::to_array<MenuEntry>({
    {LocalLanguage::English, "English", "en"},
    {LocalLanguage::French, "Français", "fr"},
    {LocalLanguage::German, "Deutsch", "de"},
    {LocalLanguage::Italian, "Italiano", "it"},
    {LocalLanguage::Japanese, "日本語", "ja"},
    {LocalLanguage::Korean, "한국어", "kr"},
    {LocalLanguage::Portuguese, "Português", "pt"},
    {LocalLanguage::Russian, "Русский", "ru"},
    {LocalLanguage::Spanish, "Español", "es"},
    {LocalLanguage::ChineseTraditional, "繁體中文", "zh-cht"},
    {LocalLanguage::Turkish, "Türkçe", "tr"},
    {LocalLanguage::Thai, "ไทย", "th"},
    {LocalLanguage::Indonesian, "Indonesia", "id"},
    {LocalLanguage::Malay, "Malaysia", "my"},
    {LocalLanguage::Dutch, "Nederlands", "nl"},
    {LocalLanguage::Vietnamese, "Tiếng Việt", "vn"},
});

const MenuEntry& EntryOrEnglish(LocalLanguage language) {
    const auto found = std::ranges::find(Menu, language, &MenuEntry::language);
    return found == Menu.end() ? Menu.front() : *found;
}

// Raises the first byte of each part between underscores and keeps the rest: "General_text_Level"
// gives "GeneralTextLevel". An empty part, as a doubled underscore would give, is skipped, since
// substr(1) on it would throw.
std::string ToTableKey(std::string_view key) {
    std::string joined;
    for (const std::string_view part : Strings::Split(key, '_')) {
        if (!part.empty()) joined.append(Strings::ToUpper(part.substr(0, 1))).append(part.substr(1));
    }
    return joined;
}

void LogLookup(const std::string& tableKey) {
    LogUtils::LanguageLog("get locale content, real key is " + tableKey);
}

}  // namespace

std::optional<std::string> GetLocalText(std::string_view key) {
    const std::string tableKey = ToTableKey(key);
    auto text = LocaleRuntime::Instance().FindProperty(tableKey);
    LogLookup(tableKey);
    return text;
}

std::shared_ptr<const Sprite> GetLocaleSprite(std::string_view key) {
    const std::string tableKey = ToTableKey(key);
    // When this throws, the key is not logged, since the log call comes after it.
    auto picture = LocaleRuntime::Instance().FindPicture(tableKey);
    LogLookup(tableKey);
    return picture;
}

std::vector<LocalLanguage> GetSupportedLanguage() {
    std::vector<LocalLanguage> languages;
    for (const MenuEntry& entry : Menu) languages.push_back(entry.language);
    return languages;
}

std::string GetLocaleLanguageDescription(LocalLanguage language) {
    return EntryOrEnglish(language).ownName;
}

std::string GetLocaleLanguageCode(LocalLanguage language) {
    return EntryOrEnglish(language).analyticsCode;
}

// The library first maps the device's language to one of its own, then the table turns one that
// the menu lacks into English. The result is therefore always a language that GetSupportedLanguage
// lists.
LocalLanguage SystemToLocale(Device::SystemLanguage language) {
    return EntryOrEnglish(LanguageExtension::ToLocal(language)).language;
}

}  // namespace Quillmere::Scripts::Util::LocaleUtil
