/*
 * Reads and writes the player's level progress, language, props, currencies and one-time flags,
 * each under its own key in one preference archive. Nothing is cached: a change reads the stored
 * number, applies the difference and writes the result. Props and stars pass through a signed
 * Change method that does the write, while gold is written directly. The furthest level and the
 * stars held are also passed to the analytics when they change.
 */
#include "Scripts/Data/GameConfigs/UserConfig.h"

#include "Device/System.h"
#include "Engine/Core/Log.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Prelude.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

using Languages::Library::LocalLanguage;

constexpr std::string_view MaxLevelKey = "key_max_level";
constexpr std::string_view ArrivedNormalKey = "key_arrived_normal_level";
constexpr std::string_view ArrivedSpecialKey = "key_arrived_special_level";
constexpr std::string_view PassedNormalKey = "key_passed_normal_level";
constexpr std::string_view PassedSpecialKey = "key_passed_special_level";
constexpr std::string_view LanguageKey = "key_locale_language";
constexpr std::string_view UndoKey = "key_undo_prop";
constexpr std::string_view BoltKey = "key_addBolt_prop";
constexpr std::string_view HintKey = "key_hint_prop";
constexpr std::string_view GoldKey = "key_gold";
constexpr std::string_view StarKey = "key_level_star";
constexpr std::string_view ChestKey = "key_chest_level_count";
constexpr std::string_view FirstOpenKey = "key_first_open";
constexpr std::string_view PrivacyKey = "key_privacy";
constexpr std::string_view ScoreGuideKey = "key_score_guide";

// Given by the getters while the key is absent. The first change starts from them and stores the
// sum: adding 1 bolt to a new player's 2 writes 3, and from then on the default no longer counts.
constexpr int StartingBolts = 2;
constexpr int StartingHints = 3;

// Log texts, in Chinese, saying that gold or level stars were added or taken in a wrong amount.
constexpr std::string_view BadGoldAmount = "金币数额增减有误";
constexpr std::string_view BadStarAmount = "过关星星数额增减有误";

// Zero and negative amounts are logged and give false, upon which the caller leaves the balance
// alone.
bool CheckAmount(int count, std::string_view complaint) {
    if (count <= 0) Log::Error(complaint);
    return count > 0;
}

}  // namespace

int UserConfig::MaxNormalLevel() const {
    return Archive->GetInt(MaxLevelKey);
}

void UserConfig::SetMaxNormalLevel(int index) {
    // Overwrites without comparing, so a lower index would move the stored value back. The caller
    // must pass only real advances.
    Archive->SetInt(MaxLevelKey, index);
    // The stored index counts from 0 and the reported level from 1: index 4 is sent as "5".
    AnalysisManager::SetUserProperty("max_start_level", std::to_string(index + 1));
}

int UserConfig::LastArrivedNormalLevel() const {
    return Archive->GetInt(ArrivedNormalKey);
}

void UserConfig::SetLastArrivedNormalLevel(int level) {
    Archive->SetInt(ArrivedNormalKey, level);
}

int UserConfig::LastArrivedSpecialLevel() const {
    return Archive->GetInt(ArrivedSpecialKey);
}

void UserConfig::SetLastArrivedSpecialLevel(int level) {
    Archive->SetInt(ArrivedSpecialKey, level);
}

int UserConfig::LastPassedNormalLevel() const {
    return Archive->GetInt(PassedNormalKey);
}

void UserConfig::SetLastPassedNormalLevel(int level) {
    Archive->SetInt(PassedNormalKey, level);
}

int UserConfig::LastPassedSpecialLevel() const {
    return Archive->GetInt(PassedSpecialKey);
}

void UserConfig::SetLastPassedSpecialLevel(int level) {
    Archive->SetInt(PassedSpecialKey, level);
}

LocalLanguage UserConfig::LocaleLanguage() const {
    const std::string name = Archive->GetText(LanguageKey);
    // No name is stored until SetLocaleLanguage has run, so the device is asked again on every
    // call and a change of its language is followed.
    if (name.empty()) return LocaleUtil::SystemToLocale(Device::Info().language);
    // A stored name that matches no language gives English rather than an error.
    return ParseEnum<LocalLanguage>(name).value_or(LocalLanguage::English);
}

void UserConfig::SetLocaleLanguage(LocalLanguage language) {
    // Stored by name, not number, so reordering the enum keeps the player's choice. Renaming a
    // value loses it, and the getter then falls back to English.
    Archive->SetText(LanguageKey, EnumName(language));
}

int UserConfig::GetUndoCount() const {
    return Archive->GetInt(UndoKey);
}

void UserConfig::AddUndoCount(int count) {
    // A negative count is dropped here; passed on, it would turn an addition into a removal. The
    // other props follow the same pattern.
    if (count > 0) ChangeUndoCount(count);
}

void UserConfig::ReduceUndoCount(int count) {
    if (count > 0) ChangeUndoCount(-count);
}

// Takes the sign as given and does no check, unlike the two methods above. A delta of -1 on 3
// undos stores 2.
void UserConfig::ChangeUndoCount(int delta) {
    Archive->SetInt(UndoKey, GetUndoCount() + delta);
}

int UserConfig::GetBoltCount() const {
    return Archive->GetInt(BoltKey, StartingBolts);
}

void UserConfig::AddBoltCount(int count) {
    if (count > 0) ChangeBoltCount(count);
}

void UserConfig::ReduceBoltCount(int count) {
    if (count > 0) ChangeBoltCount(-count);
}

void UserConfig::ChangeBoltCount(int delta) {
    // Reads through the getter so that the starting bolts are included in the first stored value.
    Archive->SetInt(BoltKey, GetBoltCount() + delta);
}

int UserConfig::GetHintCount() const {
    return Archive->GetInt(HintKey, StartingHints);
}

void UserConfig::AddHintCount(int count) {
    if (count > 0) ChangeHintCount(count);
}

void UserConfig::ReduceHintCount(int count) {
    if (count > 0) ChangeHintCount(-count);
}

void UserConfig::ChangeHintCount(int delta) {
    // As with bolts, the getter brings in the starting hints: the first use of one hint stores 2.
    Archive->SetInt(HintKey, GetHintCount() + delta);
}

int UserConfig::GetGoldCount() const {
    return Archive->GetInt(GoldKey);
}

void UserConfig::AddGold(int count) {
    if (CheckAmount(count, BadGoldAmount)) Archive->SetInt(GoldKey, GetGoldCount() + count);
}

void UserConfig::ReduceGold(int count) {
    // The balance is not compared with the count, so the caller has to make sure the player can
    // afford it.
    if (CheckAmount(count, BadGoldAmount)) Archive->SetInt(GoldKey, GetGoldCount() - count);
}

int UserConfig::GetLevelStarCount() const {
    return Archive->GetInt(StarKey);
}

void UserConfig::AddLevelStar(int count) {
    if (CheckAmount(count, BadStarAmount)) ChangeLevelStar(count);
}

void UserConfig::ReduceLevelStar(int count) {
    if (CheckAmount(count, BadStarAmount)) ChangeLevelStar(-count);
}

// Every gain and loss of stars comes through here, which keeps the reported holding equal to the
// stored one.
void UserConfig::ChangeLevelStar(int delta) {
    const int held = GetLevelStarCount() + delta;
    Archive->SetInt(StarKey, held);
    AnalysisManager::SetUserProperty("star_hold", std::to_string(held));
}

int UserConfig::GetChestLevel() const {
    return Archive->GetInt(ChestKey);
}

void UserConfig::UpdateChestLevel() {
    const int next = GetChestLevel() + 1;
    // Wraps at ChestLevel, so the stored value runs from 0 to 7: after 6 comes 7, and after 7
    // comes 0.
    Archive->SetInt(ChestKey, next < ChestLevel ? next : 0);
}

bool UserConfig::IsFirstOpen() const {
    // An absent key means the game has not been opened before, hence the default of true.
    return Archive->GetBool(FirstOpenKey, true);
}

void UserConfig::SetFirstOpen() {
    Archive->SetBool(FirstOpenKey, false);
}

bool UserConfig::IsPassWelcome() const {
    return Archive->GetBool(PrivacyKey);
}

void UserConfig::SetIsPassWelcome(bool accepted) {
    Archive->SetBool(PrivacyKey, accepted);
}

bool UserConfig::IsScoreGuide() const {
    return Archive->GetBool(ScoreGuideKey);
}

void UserConfig::SetScoreGuide() {
    // Goes one way: no method here sets the flag back.
    Archive->SetBool(ScoreGuideKey, true);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
