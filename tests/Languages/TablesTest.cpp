/*
 * Holds the translated text tables against the English one. A list pairs each other language with
 * its reader function, its own name and the keys where it matches English, and the main test walks
 * that list over Locale::Keys. The ReadProperty functions look into one table directly, while
 * calls through Locale use the language set in the GlobalState singleton and fall back to English.
 * That setting is shared, so it has to be made before a Locale call is checked.
 */
#include <set>

#include "Engine/Core/Strings.h"
#include "Languages/Generated/Locale.h"
#include "Languages/Generated/LocaleConfig.h"
#include "Languages/Generated/Tables.h"
#include "Languages/Library/GlobalState.h"
#include "Support/Support.h"

namespace Languages::Generated {
namespace {

using Library::LocalLanguage;

struct Translation {
    LocalLanguage language;
    // Empty when the table has no entry for the key, which tells a gap from a translation.
    Property (*read)(std::string_view key);
    std::string_view ownName;
    // The keys for which the language really does use the English word.
    std::set<std::string_view> loanwords = {};
};

// English is left out because the others are measured against it. A loanword entry binds both
// ways: a listed key must equal the English text, and a key that equals it without being listed
// fails.
const std::vector<Translation> Translations{
    {LocalLanguage::ChineseTraditional, LanguageZhHK::ReadProperty, "繁體中文"},
    {LocalLanguage::Dutch, LanguageNl::ReadProperty, "Nederlands", {"GeneralTextLevel"}},
    {LocalLanguage::French, LanguageFr::ReadProperty, "Français", {"GeneralTextOK", "GeneralTextCollection"}},
    {LocalLanguage::German, LanguageDe::ReadProperty, "Deutsch", {"GeneralTextLevel", "GeneralTextOK"}},
    {LocalLanguage::Indonesian, LanguageIn::ReadProperty, "Indonesia", {"GeneralTextLevel"}},
    {LocalLanguage::Italian, LanguageIt::ReadProperty, "Italiano", {"GeneralTextOK"}},
    {LocalLanguage::Japanese, LanguageJa::ReadProperty, "日本語", {"GeneralTextOK"}},
    {LocalLanguage::Korean, LanguageKo::ReadProperty, "한국어"},
    {LocalLanguage::Malay, LanguageMs::ReadProperty, "Malaysia", {"GeneralTextOK"}},
    {LocalLanguage::Portuguese, LanguagePt::ReadProperty, "Português", {"GeneralTextOK"}},
    {LocalLanguage::Russian, LanguageRu::ReadProperty, "Русский"},
    {LocalLanguage::Spanish, LanguageEs::ReadProperty, "Español"},
    {LocalLanguage::Thai, LanguageTr::ReadProperty, "ไทย"},
    {LocalLanguage::Turkish, LanguageTh::ReadProperty, "Türkçe"},
    {LocalLanguage::Vietnamese, LanguageVi::ReadProperty, "Tiếng Việt"},
};

// What a translation must keep, in order: tags, the product's name, emoji, and the braces that none may have.
std::vector<std::string> FixedParts(std::string_view text) {
    constexpr std::string_view Product = "Quillmere";
    std::vector<std::string> parts;
    while (!text.empty()) {
        // PopCodePoint shortens text, so rest keeps the view from the current character on, and
        // the difference of the two sizes is that character's length in bytes: 4 for U+1F32A.
        const std::string_view rest = text;
        const char32_t character = Engine::Strings::PopCodePoint(text);
        if (character == '<') {
            // For a u tag the closing bracket is found at 2, so three bytes are taken. Without a
            // closing bracket npos + 1 wraps to 0 and an empty part is recorded.
            parts.emplace_back(rest.substr(0, rest.find('>') + 1));
        } else if (rest.starts_with(Product)) {
            parts.emplace_back(Product);
        } else if (character >= 0x1F000 || character == 0xFE0F || character == '{') {
            parts.emplace_back(rest.substr(0, rest.size() - text.size()));
        }
    }
    return parts;
}

TEST(Tables, EveryLanguageTranslatesEveryTextAndKeepsItsFixedParts) {
    ASSERT_EQ(Translations.size() + 1, LocaleConfig::Supports.size());
    for (const Translation& translation : Translations) {
        Library::GlobalState::Instance().SetLocaleLanguage(translation.language);
        EXPECT_THAT(LocaleConfig::Supports, testing::Contains(translation.language));
        EXPECT_EQ(Locale::LanguageList(), translation.ownName);

        for (const std::string_view key : Locale::Keys) {
            SCOPED_TRACE(Engine::EnumName(translation.language) + " " + std::string(key));
            const Property english = LanguageEn::ReadProperty(key);
            const Property text = translation.read(key);
            ASSERT_TRUE(english);
            // No translation has these two keys, so Locale must answer in English. The checks
            // further down would dereference an empty text.
            if (key == "GeneralTextOn" || key == "GeneralTextOff") {
                EXPECT_FALSE(text);
                EXPECT_EQ(Locale::GetProperty(key), english);
                continue;
            }
            ASSERT_TRUE(text && !text->empty());
            EXPECT_EQ(text == english, translation.loanwords.contains(key));
            // Compared as lists, so a tag that is lost, doubled or moved fails.
            EXPECT_EQ(FixedParts(*text), FixedParts(*english));
        }
    }
}

TEST(Tables, EnglishKeepsItsLinksInOrderAndItsOddities) {
    EXPECT_THAT(FixedParts(*LanguageEn::ReadProperty("PrivacyPageText")),
                testing::ElementsAre("Quillmere", "<u>", "<link=\"01\">", "</link>", "</u>", "<u>", "<link=\"02\">",
                                     "</link>", "</u>"));
    EXPECT_THAT(FixedParts(*LanguageEn::ReadProperty("NotificationWed2Title")),
                testing::ElementsAre("\U0001F32A", "\uFE0F"));
    EXPECT_TRUE(LanguageEn::ReadProperty("NotificationMon1Des")->ends_with("? "));
    EXPECT_EQ(LanguageEn::ReadProperty("NoMoreMoveText2"), "No more moves.Restart the game？");
}

TEST(Tables, ALanguageWithoutOneShowsEnglishAndKeysMatchExactly) {
    // Greek is not in the list above, so English answers. The two misspelt keys get nothing, not
    // even the fallback, because case and underscores count.
    Library::GlobalState::Instance().SetLocaleLanguage(LocalLanguage::Greek);
    EXPECT_EQ(Locale::GeneralTextLevel(), "Level");
    EXPECT_FALSE(Locale::GetProperty("generaltextlevel"));
    EXPECT_FALSE(Locale::GetProperty("General_Text_Level"));
}

}  // namespace
}  // namespace Languages::Generated
