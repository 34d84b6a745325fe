#include "Languages/Generated/Locale.h"

#include "Languages/Generated/Tables.h"
#include "Languages/Library/GlobalState.h"

namespace Languages::Generated::Locale {
namespace {

using Library::LocalLanguage;

Property ReadTranslation(LocalLanguage language, std::string_view key) {
    // clang-format off
    switch (language) {
        case LocalLanguage::ChineseTraditional: return LanguageZhHK::ReadProperty(key);
        case LocalLanguage::Dutch:              return LanguageNl::ReadProperty(key);
        case LocalLanguage::French:             return LanguageFr::ReadProperty(key);
        case LocalLanguage::German:             return LanguageDe::ReadProperty(key);
        case LocalLanguage::Indonesian:         return LanguageIn::ReadProperty(key);
        case LocalLanguage::Italian:            return LanguageIt::ReadProperty(key);
        case LocalLanguage::Japanese:           return LanguageJa::ReadProperty(key);
        case LocalLanguage::Korean:             return LanguageKo::ReadProperty(key);
        case LocalLanguage::Malay:              return LanguageMs::ReadProperty(key);
        case LocalLanguage::Portuguese:         return LanguagePt::ReadProperty(key);
        case LocalLanguage::Russian:            return LanguageRu::ReadProperty(key);
        case LocalLanguage::Spanish:            return LanguageEs::ReadProperty(key);
        case LocalLanguage::Thai:               return LanguageTr::ReadProperty(key);
        case LocalLanguage::Turkish:            return LanguageTh::ReadProperty(key);
        case LocalLanguage::Vietnamese:         return LanguageVi::ReadProperty(key);
        default:                                return std::nullopt;
    }
    // clang-format on
}

}  // namespace

std::optional<std::string> GetProperty(std::string_view key) {
    Property text = ReadTranslation(Library::GlobalState::Instance().LocaleLanguage(), key);
    if (!text) text = LanguageEn::ReadProperty(key);
    return std::optional<std::string>(text);
}

}  // namespace Languages::Generated::Locale
