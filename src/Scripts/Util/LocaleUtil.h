// The game's door to its texts and languages. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Device/SystemLanguage.h"
#include "Languages/Library/LocalLanguage.h"

namespace Engine {
struct Sprite;
}

namespace Quillmere::Scripts::Util::LocaleUtil {

// The text in the current language, or nothing for an unknown key. "General_Text_Level" names "GeneralTextLevel".
std::optional<std::string> GetLocalText(std::string_view key);
// Throws, for as long as the tables hold no pictures.
std::shared_ptr<const Engine::Sprite> GetLocaleSprite(std::string_view key);

// The languages that have texts, in the order of the menu. To the three functions below any other is English.
std::vector<Languages::Library::LocalLanguage> GetSupportedLanguage();
// The language's name for itself.
std::string GetLocaleLanguageDescription(Languages::Library::LocalLanguage language);
// Its code in the analytics, which is not always the library's.
std::string GetLocaleLanguageCode(Languages::Library::LocalLanguage language);
Languages::Library::LocalLanguage SystemToLocale(Device::SystemLanguage language);

}  // namespace Quillmere::Scripts::Util::LocaleUtil
