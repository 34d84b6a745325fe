/*
 * Checks how text keys are turned into table lookups, and that the language menu, its codes and
 * the generated tables agree. The current language lives in a global state that GetLocalText
 * reads, so the second test sets it before each lookup.
 */
#include "Languages/Generated/LocaleConfig.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Util::LocaleUtil {
namespace {

using Languages::Library::LocalLanguage;

TEST(LocaleUtil, JoinsAKeysWordsWithCapitals) {
    // The words between underscores are joined with capitals, so sat becomes Sat. A key without
    // underscores is used as it is, and one without any words yields no text.
    EXPECT_EQ(GetLocalText("Level_Guide_Text_1_B"), "Click to move the nuts");
    EXPECT_EQ(GetLocalText("Notification_sat_1_title"), "Select, sort, repeat! 🔁");
    EXPECT_EQ(GetLocalText("SettingPage_Link_PP"), "Privacy Policy");
    EXPECT_EQ(GetLocalText("GeneralTextLevel"), "Level");
    EXPECT_FALSE(GetLocalText("__"));
}

TEST(LocaleUtil, TheMenuAgreesWithTheTables) {
    EXPECT_THAT(GetSupportedLanguage(),
                testing::UnorderedElementsAreArray(Languages::Generated::LocaleConfig::Supports));
    std::string codes;
    for (const LocalLanguage language : GetSupportedLanguage()) {
        Languages::Library::GlobalState::Instance().SetLocaleLanguage(language);
        EXPECT_EQ(GetLocalText("Language_List"), GetLocaleLanguageDescription(language));
        codes += GetLocaleLanguageCode(language) + " ";
    }
    // Pins the order of the menu as well as the spelling of the codes.
    EXPECT_EQ(codes, "en fr de it ja kr pt ru es zh-cht tr th id my nl vn ");
    // Languages outside the menu fall back to English, for the name and the code alike.
    EXPECT_EQ(GetLocaleLanguageDescription(LocalLanguage::Greek), "English");
    EXPECT_EQ(GetLocaleLanguageCode(LocalLanguage::Unknown), "en");
}

}  // namespace
}  // namespace Quillmere::Scripts::Util::LocaleUtil
