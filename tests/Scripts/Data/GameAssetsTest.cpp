/*
 * Checks the shipped assets themselves: that the dioramas are complete and consistent, and that
 * the fonts fit the texts. The font tests first hand the locale assets to LanguageSettings and
 * then change the language in GlobalState, which GetFontAsset follows. That language is shared
 * state, so it has to be set before a text or a font is fetched.
 */
#include <set>

#include "Engine/Text/TextLayout.h"
#include "Languages/Generated/Locale.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Data/Collections/Assets/GameAssets.h"
#include "Scripts/Data/Collections/Settings/LanguageSettings.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data::Collections {
namespace {

using Languages::Library::GlobalState;
using Languages::Library::LocalLanguage;

const Assets::GameAssets& Shipped() {
    // Returns a reference into the asset, which therefore has to stay loaded after the result of
    // Load is gone.
    return *Engine::Catalog::Load<Assets::GameAssets>("Assets/GameAsset");
}

TEST(GameAssets, EveryDioramaCanBeReachedNamedAndBuilt) {
    std::set<int> ids;
    for (const auto& scene : Shipped().sceneModelAssets->modelDataList) {
        SCOPED_TRACE(scene->name);
        // insert reports false for an id that is already there, so this finds duplicates.
        EXPECT_TRUE(ids.insert(scene->id).second);
        EXPECT_TRUE(Util::LocaleUtil::GetLocalText("SceneModel_Name_" + std::to_string(scene->id)));
        EXPECT_TRUE(scene->FirstItem());

        std::set<int> itemIDs;
        for (const auto& item : scene->itemModels) {
            EXPECT_TRUE(itemIDs.insert(item.id).second);
            // Holds in both directions: the ground has id 0, and nothing else may use that id.
            // Other items must cost at least one star.
            EXPECT_EQ(item.type == SceneItemType::Terrain, item.id == 0);
            EXPECT_TRUE(item.type == SceneItemType::Terrain || item.stars > 0) << item.name;
        }
        EXPECT_TRUE(itemIDs.contains(0));
    }
    // The set is sorted, so this asks for the ids 1 to 10 without gaps, whatever their order in
    // the asset. The coming-soon entry stays outside that range with 0.
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Shipped().sceneModelAssets->comingSoonData->id, 0);
}

TEST(LanguageSettings, FourLanguagesHaveAFontOfTheirOwn) {
    EXPECT_THAT([] { LanguageSettings::LoadLanguageAsset(std::make_shared<Assets::LocaleAssets>()); },
                testing::ThrowsMessage<std::exception>("Error in load language asset, font asset is empty."));

    const auto fonts = Shipped().localeAssets;
    LanguageSettings::LoadLanguageAsset(fonts);
    // The fifth row is the contrast: Simplified Chinese gets the common font.
    for (const auto& [language, font] : {std::pair{LocalLanguage::Japanese, fonts->fontsJp},
                                         {LocalLanguage::Korean, fonts->fontsKr},
                                         {LocalLanguage::ChineseTraditional, fonts->fontsTc},
                                         {LocalLanguage::Thai, fonts->fontsThai},
                                         {LocalLanguage::ChineseSimplified, fonts->fontsCommon}}) {
        GlobalState::Instance().SetLocaleLanguage(language);
        EXPECT_EQ(LanguageSettings::GetFontAsset(), font) << Engine::EnumName(language);
    }
}

TEST(LanguageSettings, TheFontsCanShowEveryTextOnScreen) {
    LanguageSettings::LoadLanguageAsset(Shipped().localeAssets);
    for (const LocalLanguage language : Util::LocaleUtil::GetSupportedLanguage()) {
        GlobalState::Instance().SetLocaleLanguage(language);
        for (const std::string_view key : Languages::Generated::Locale::Keys) {
            if (key.starts_with("Notification")) continue;  // The system draws these.
            // Each text is laid out in the default font as well as in the font of its language,
            // and neither may lack a glyph.
            for (const auto& font : {Engine::Font::Default(), LanguageSettings::GetFontAsset()}) {
                Engine::TextLayout layout;
                layout.Build(*Util::LocaleUtil::GetLocalText(key), {.font = font}, {{0, 0}, {1000, 1000}});
                EXPECT_EQ(layout.MissingGlyphs(), 0) << layout.PlainText();
            }
        }
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::Data::Collections
