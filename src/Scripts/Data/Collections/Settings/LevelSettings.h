// Which level is played, and how far the player has come. Main thread only, and only after
// GameArchives::RegisterArchives.
//
// An index counts from 0; a number is what the player sees, from 1. An index below 0 throws std::out_of_range.
#pragma once

#include <memory>
#include <optional>

#include "Scripts/Data/Collections/Assets/LevelAssets.h"
#include "Scripts/Data/Collections/LevelStage.h"
#include "Scripts/Data/Models/LevelMode.h"

namespace Quillmere::Scripts::Data::Collections::LevelSettings {

// Takes the level set, and the furthest level from the player's config. Throws for a missing set.
void LoadLevelAssets(std::shared_ptr<const Assets::LevelAssets> levelAssets);
// Of the authored levels; 0 before the load.
int NormalLevelCount();
int SpecialLevelCount();

// The index of the furthest classic level reached. Setting it stores it.
int MaxNormalLevel();
void SetMaxNormalLevel(int index);
// After a classic win: goes one further if the current level is the furthest.
void TryAddMaxNormalLevel();

// Indexes, kept in memory only.
int CurrentNormalLevel();
void SetCurrentNormalLevel(int index);
int CurrentSpecialLevel();
void SetCurrentSpecialLevel(int index);

// The authored level, or past their end RandomNormalLevel.
Models::Level::NormalLevel GetNormalLevel(int index);
Models::Level::NormalLevel CurrentNormalLevelData();
// One of the authored levels 1000 to 1999 with its colours exchanged; always the same for the same index.
Models::Level::NormalLevel RandomNormalLevel(int index);

// Nothing past the end of the list.
std::optional<Models::Level::NormalLevel> GetSpecialLevel(int index);
std::optional<Models::Level::NormalLevel> CurrentSpecialLevelData();
// Whether a special level follows the current classic one. If so, it becomes the current special level.
bool CheckSpecialLevel();

// The stored records of the last level started and the last level won in each mode.
bool CheckFirstArrive(LevelMode mode);
void UpdateFirstArrive(LevelMode mode, int number);
void UpdateFirstPassed(LevelMode mode, int number);

// The look of a bolt with `size` slots, in design pixels. They throw when the level set has none.
std::shared_ptr<const Engine::Sprite> GetBolt(int size);
float BoltWidth(int size);
float BoltHeight(int size);

// At most one level is staged. It outlives scenes but not the process.
bool HaveStage();
void StageLevel(LevelStage stage);
std::optional<LevelStage> GetLevelStage();
void ClearStage();

// Makes the classic level both the current and the furthest.
void DebugTo(int index);
// Selects the special level nearest to `index`, and jumps to the classic level that it follows.
void DebugToSpecial(int index);

}  // namespace Quillmere::Scripts::Data::Collections::LevelSettings
