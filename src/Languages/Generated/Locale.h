// The game's texts in the current language, with English standing in for what it lacks. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// clang-format off
#define LOCALE_KEYS(KEY) \
    KEY(GeneralTextLoading) \
    KEY(PrivacyPageTitle) \
    KEY(PrivacyPageText) \
    KEY(PrivacyPageButton) \
    KEY(LevelGuideText1A) \
    KEY(LevelGuideText1B) \
    KEY(LevelGuideText2) \
    KEY(GeneralTextHome) \
    KEY(GeneralTextShop) \
    KEY(GeneralTextLanguage) \
    KEY(LanguageList) \
    KEY(SettingPageTitle) \
    KEY(GeneralTextContact) \
    KEY(ContactUsText1) \
    KEY(ContactUsText2) \
    KEY(SettingPageLinkTOS) \
    KEY(SettingPageLinkPP) \
    KEY(SettingPageLinkSoundFrom) \
    KEY(GeneralTextLevel) \
    KEY(GeneralTextSpecialLevel) \
    KEY(GeneralTextNext) \
    KEY(VictoryText) \
    KEY(GeneralTextPlay) \
    KEY(GeneralTextSkip) \
    KEY(GeneralTextQuit) \
    KEY(GeneralTextOK) \
    KEY(SpecialPageText) \
    KEY(GeneralTextClaim) \
    KEY(GeneralTextTheme) \
    KEY(GeneralTextNut) \
    KEY(ToastNoLevel) \
    KEY(ToastThemeLock) \
    KEY(ToastNutLock) \
    KEY(ToastNoAd) \
    KEY(ADLoading) \
    KEY(GenericTextVictory) \
    KEY(ToastNoRevoke) \
    KEY(GeneralTextStart) \
    KEY(BuyPropTitleUndo) \
    KEY(BuyPropTitleAddScrew) \
    KEY(GeneralTextGet) \
    KEY(GeneralTextCollection) \
    KEY(SettingPagePrivacySettings) \
    KEY(LanguagePageTitle) \
    KEY(NoMoreMoveTitle) \
    KEY(NoMoreMoveText1) \
    KEY(GeneralTextRestart) \
    KEY(VictoryPageTitle) \
    KEY(GeneralTextOn) \
    KEY(GeneralTextOff) \
    KEY(NoMoreMoveButton1) \
    KEY(NoMoreMoveText2) \
    KEY(NotificationMon1Title) \
    KEY(NotificationMon2Title) \
    KEY(NotificationTues1Title) \
    KEY(NotificationTues2Title) \
    KEY(NotificationWed1Title) \
    KEY(NotificationWed2Title) \
    KEY(NotificationThur1Title) \
    KEY(NotificationThur2Title) \
    KEY(NotificationFri1Title) \
    KEY(NotificationFri2Title) \
    KEY(NotificationSat1Title) \
    KEY(NotificationSat2Title) \
    KEY(NotificationSun1Title) \
    KEY(NotificationSun2Title) \
    KEY(NotificationMon1Des) \
    KEY(NotificationMon2Des) \
    KEY(NotificationTues1Des) \
    KEY(NotificationTues2Des) \
    KEY(NotificationWed1Des) \
    KEY(NotificationWed2Des) \
    KEY(NotificationThur1Des) \
    KEY(NotificationThur2Des) \
    KEY(NotificationFri1Des) \
    KEY(NotificationFri2Des) \
    KEY(NotificationSat1Des) \
    KEY(NotificationSat2Des) \
    KEY(NotificationSun1Des) \
    KEY(NotificationSun2Des) \
    KEY(RatingPageTitle) \
    KEY(SceneModelCompleteTitle) \
    KEY(EarnMoreStarTitle) \
    KEY(EarnMoreStarText) \
    KEY(GuideFirstBuild) \
    KEY(GuideFirstUnlockItem) \
    KEY(SceneModelName1) \
    KEY(SceneModelName2) \
    KEY(SceneModelName4) \
    KEY(SceneModelName3) \
    KEY(SceneModelName5) \
    KEY(SceneModelName0) \
    KEY(SceneModelName6) \
    KEY(SceneModelName7) \
    KEY(SceneModelName8) \
    KEY(SceneModelName10) \
    KEY(SceneModelName9)
// clang-format on

namespace Languages::Generated::Locale {

// Nothing when English lacks the key too.
std::optional<std::string> GetProperty(std::string_view key);

// One accessor for each key: Locale::GeneralTextLoading().
#define LOCALE_ACCESSOR(Key)                  \
    inline std::optional<std::string> Key() { \
        return GetProperty(#Key);             \
    }
LOCALE_KEYS(LOCALE_ACCESSOR)
#undef LOCALE_ACCESSOR

#define LOCALE_NAME(Key) #Key,
inline constexpr auto Keys = std::to_array<std::string_view>({LOCALE_KEYS(LOCALE_NAME)});
#undef LOCALE_NAME

}  // namespace Languages::Generated::Locale

#undef LOCALE_KEYS
