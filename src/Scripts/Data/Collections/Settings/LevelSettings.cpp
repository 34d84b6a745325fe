/*
 * Answers which level is played and supplies its data, from one process-wide state and the records
 * in the player's config. LoadLevelAssets has to run before levels or bolts are looked up, because
 * Loaded throws without a set. A classic index within the authored list gives that level and a
 * higher one a recoloured template, while CheckSpecialLevel selects the special level due after
 * the current classic one. Levels and stages are handed out by value.
 */
#include "Scripts/Data/Collections/Settings/LevelSettings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"
#include "Scripts/Util/CollectionUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Data::Collections::LevelSettings {
namespace {

using Models::Level::NormalLevel;
using Models::Level::SpecialLevel;
namespace LogUtils = Util::LogUtils;

// The authored levels that endless play goes round.
constexpr int FirstTemplate = 1000;
// With the first template at 1000, a level list shorter than 2000 makes RandomNormalLevel throw
// for some indexes.
constexpr int TemplateCount = 1000;

struct State {
    std::shared_ptr<const Assets::LevelAssets> assets;
    int maxNormalLevel = 0;
    int currentNormalLevel = 0;
    int currentSpecialLevel = 0;
    std::optional<LevelStage> stagedLevel;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

const Assets::LevelAssets& Loaded() {
    if (!TheState().assets) throw std::logic_error("The levels are not loaded.");
    return *TheState().assets;
}

GameConfigs::UserConfig& User() {
    return GameArchives::GetConfig<GameConfigs::UserConfig>();
}

const Assets::BoltAsset& FindBolt(int size, std::string_view wanted) {
    const auto& bolts = Loaded().boltAssets;
    // If several records share a size, the first one is used.
    const auto found = std::ranges::find(bolts, size, &Assets::BoltAsset::sizeIndex);
    if (found == bolts.end()) throw std::out_of_range(fmt::format("find size - {} {} empty", size, wanted));
    return *found;
}

// Goes through the bolts and their nuts in list order, so the same level gives the same list, each
// colour once. Free nuts are left out, so their colour takes no part in the exchange.
std::vector<NutColor> ColorsInFirstSeenOrder(const NormalLevel& level) {
    std::vector<NutColor> colors;
    for (const auto& bolt : level.bolts) {
        for (const auto& nut : bolt.nuts) {
            if (!nut.IsFree() && std::ranges::find(colors, nut.color) == colors.end()) colors.push_back(nut.color);
        }
    }
    return colors;
}

std::string ListNames(const std::vector<NutColor>& colors) {
    std::string text;
    for (const NutColor color : colors) text += Engine::EnumName(color) + ", ";
    return text;
}

}  // namespace

void LoadLevelAssets(std::shared_ptr<const Assets::LevelAssets> levelAssets) {
    // Taken before the check, so the player's progress is in place even when the set is missing
    // and the call throws.
    TheState().maxNormalLevel = User().MaxNormalLevel();
    if (!levelAssets) throw std::invalid_argument("The level set is missing.");
    TheState().assets = std::move(levelAssets);
    LogUtils::DataLog(
        fmt::format("load level, maxNormalLevel is {}, level count is {}", MaxNormalLevel(), NormalLevelCount()));
}

int NormalLevelCount() {
    return TheState().assets ? static_cast<int>(Loaded().normalLevels.size()) : 0;
}

int SpecialLevelCount() {
    return TheState().assets ? static_cast<int>(Loaded().specialLevels.size()) : 0;
}

int MaxNormalLevel() {
    return TheState().maxNormalLevel;
}

void SetMaxNormalLevel(int index) {
    TheState().maxNormalLevel = index;
    User().SetMaxNormalLevel(index);
}

void TryAddMaxNormalLevel() {
    LogUtils::LevelLog("Try add max normal level index");
    // Replaying an earlier level changes nothing: with the furthest at 7, a win at 3 stops here,
    // while a win at 7 makes it 8.
    if (CurrentNormalLevel() != MaxNormalLevel()) return;
    SetMaxNormalLevel(CurrentNormalLevel() + 1);
    LogUtils::LevelLog(fmt::format("max level added to {}", MaxNormalLevel()));
}

int CurrentNormalLevel() {
    return TheState().currentNormalLevel;
}

void SetCurrentNormalLevel(int index) {
    TheState().currentNormalLevel = index;
}

int CurrentSpecialLevel() {
    return TheState().currentSpecialLevel;
}

void SetCurrentSpecialLevel(int index) {
    TheState().currentSpecialLevel = index;
}

NormalLevel GetNormalLevel(int index) {
    // With 3000 authored levels, 2999 is the last index taken from the list and 3000 the first to
    // be generated. A negative index counts as authored here and makes at() throw.
    return index < NormalLevelCount() ? Loaded().normalLevels.at(index) : RandomNormalLevel(index);
}

NormalLevel CurrentNormalLevelData() {
    return GetNormalLevel(CurrentNormalLevel());
}

NormalLevel RandomNormalLevel(int index) {
    // Index 6005 gives 6005 % 1000 + 1000, template 1005. Index 7005 gives the same template, but
    // its level number makes another seed.
    const int templateIndex = index % TemplateCount + FirstTemplate;
    NormalLevel level = Loaded().normalLevels.at(templateIndex);
    level.levelIndex = index + 1;
    LogUtils::LevelLog(
        fmt::format("create random level, input index is {}, round is {}, levelIndex is {}, templateIndex is {}", index,
                    level.levelIndex / TemplateCount - 5, level.levelIndex, templateIndex));

    const std::vector<NutColor> colors = ColorsInFirstSeenOrder(level);
    std::vector<NutColor> shuffled = colors;
    // The level number is the seed, which ties the exchange to the index. A seed that varied
    // between calls would recolour a level on every retry.
    Util::CollectionUtil::Shuffle(shuffled, level.levelIndex);
    for (auto& bolt : level.bolts) {
        for (auto& nut : bolt.nuts) {
            // Swaps by position, so nuts that shared a colour still share one: with colors A, B, C
            // and shuffled C, A, B, each A becomes C and each B becomes A. `colors` keeps the old
            // order, and the search succeeds because the same free nuts were skipped when it was
            // gathered.
            if (!nut.IsFree()) nut.color = shuffled[std::ranges::find(colors, nut.color) - colors.begin()];
        }
    }
    LogUtils::LevelLog("初始颜色合集如下" + ListNames(colors) + "\n洗牌后的颜色合集如下" + ListNames(shuffled));
    return level;
}

std::optional<NormalLevel> GetSpecialLevel(int index) {
    if (index >= SpecialLevelCount()) return std::nullopt;
    return Loaded().specialLevels.at(index).levelData;
}

std::optional<NormalLevel> CurrentSpecialLevelData() {
    return GetSpecialLevel(CurrentSpecialLevel());
}

bool CheckSpecialLevel() {
    // A condition is a number, so at index 9 the search is for condition 10. The first match in
    // the list is taken.
    const int number = CurrentNormalLevel() + 1;
    LogUtils::LevelLog(fmt::format("check special arrive, current level is {}", number));
    const auto& specials = Loaded().specialLevels;
    const auto due = std::ranges::find(specials, number, &SpecialLevel::condition);
    if (due == specials.end()) return false;

    LogUtils::LevelLog(
        fmt::format("hit special level is {}, condition is {}", due->levelData.levelIndex, due->condition));
    // The position in the list is kept, not the level's own levelIndex, because GetSpecialLevel
    // looks up by position.
    SetCurrentSpecialLevel(static_cast<int>(due - specials.begin()));
    return true;
}

bool CheckFirstArrive(LevelMode mode) {
    // For special levels this holds a number against an index, so the one right after the last started is not new.
    if (mode == LevelMode::Special) return User().LastArrivedSpecialLevel() < CurrentSpecialLevel();
    // A stored 5 means that index 4 was started last: index 4 compares 5 < 5 and is not new, index
    // 5 compares 5 < 6 and is.
    return User().LastArrivedNormalLevel() < CurrentNormalLevel() + 1;
}

void UpdateFirstArrive(LevelMode mode, int number) {
    if (mode == LevelMode::Classic) User().SetLastArrivedNormalLevel(number);
    if (mode == LevelMode::Special) User().SetLastArrivedSpecialLevel(number);
}

void UpdateFirstPassed(LevelMode mode, int number) {
    if (mode == LevelMode::Classic) User().SetLastPassedNormalLevel(number);
    if (mode == LevelMode::Special) User().SetLastPassedSpecialLevel(number);
}

std::shared_ptr<const Engine::Sprite> GetBolt(int size) {
    return FindBolt(size, "sprite").gunSprite;
}

float BoltWidth(int size) {
    return FindBolt(size, "width").rawWidth;
}

float BoltHeight(int size) {
    return FindBolt(size, "height").rawHeight;
}

bool HaveStage() {
    return TheState().stagedLevel.has_value();
}

void StageLevel(LevelStage stage) {
    TheState().stagedLevel = std::move(stage);
}

std::optional<LevelStage> GetLevelStage() {
    // Hands out a copy, and the stage stays until ClearStage or the next StageLevel.
    return TheState().stagedLevel;
}

void ClearStage() {
    TheState().stagedLevel.reset();
}

void DebugTo(int index) {
    SetMaxNormalLevel(index);
    SetCurrentNormalLevel(index);
}

void DebugToSpecial(int index) {
    if (SpecialLevelCount() == 0) throw std::out_of_range("There are no special levels.");
    // With 12 special levels, 50 selects 11 and -3 selects 0. The check above matters because an
    // empty list would give clamp an upper bound of -1, below the lower one, which is undefined.
    SetCurrentSpecialLevel(std::clamp(index, 0, SpecialLevelCount() - 1));
    // The condition is a number and DebugTo takes an index: condition 10 goes to index 9, where
    // CheckSpecialLevel looks for 10 again.
    DebugTo(Loaded().specialLevels[CurrentSpecialLevel()].condition - 1);
}

}  // namespace Quillmere::Scripts::Data::Collections::LevelSettings
