/*
 * Keeps one process-wide set of fonts and picks from it by language. The current language is asked
 * for on each call, so a change of language shows at the next GetFontAsset without a reload.
 */
#include "Scripts/Data/Collections/Settings/LanguageSettings.h"

#include <stdexcept>

#include "Languages/Library/GlobalState.h"
#include "Scripts/Data/Collections/Assets/LocaleAssets.h"

namespace Quillmere::Scripts::Data::Collections::LanguageSettings {
namespace {

using Languages::Library::LocalLanguage;

Assets::LocaleAssets& Fonts() {
    // Never deleted, so no font is released during static destruction at exit.
    static auto& fonts = *new Assets::LocaleAssets;
    return fonts;
}

std::shared_ptr<const Engine::Font> OwnFont(LocalLanguage language) {
    switch (language) {
        case LocalLanguage::ChineseTraditional:
            return Fonts().fontsTc;
        case LocalLanguage::Japanese:
            return Fonts().fontsJp;
        case LocalLanguage::Korean:
            return Fonts().fontsKr;
        case LocalLanguage::Thai:
            return Fonts().fontsThai;
        default:
            return nullptr;
    }
}

}  // namespace

void LoadLanguageAsset(const std::shared_ptr<const Assets::LocaleAssets>& localeAssets) {
    if (!localeAssets) throw std::invalid_argument("Error in load language asset, languageAsset is empty.");
    if (!localeAssets->fontsCommon) throw std::invalid_argument("Error in load language asset, font asset is empty.");
    // An asset without a common font is refused above, so finding one here means that a load has
    // succeeded before.
    if (Fonts().fontsCommon) throw std::logic_error("The fonts are loaded already.");
    Fonts() = *localeAssets;
}

std::shared_ptr<const Engine::Font> GetFontAsset() {
    const auto own = OwnFont(Languages::Library::GlobalState::Instance().LocaleLanguage());
    // A listed language whose font the asset leaves unset falls back to the common one too.
    return own ? own : Fonts().fontsCommon;
}

}  // namespace Quillmere::Scripts::Data::Collections::LanguageSettings
