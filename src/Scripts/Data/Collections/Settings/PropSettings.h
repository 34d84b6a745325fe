// Grants and spends the props and currencies. Main thread only, and only after GameArchives::RegisterArchives.
#pragma once

#include <string_view>

#include "Scripts/Data/GameConfigs/UserConfig.h"

namespace Quillmere::Scripts::Data::Collections::PropSettings {

// How many bolts may be added to a classic and to a special level.
inline constexpr int NormalBoltLimit = 4;
inline constexpr int SpecialBoltLimit = 1;

// How many more bolts may be added to the level in play.
inline int AddBoltLimit = 0;
// The star just won has yet to fly into the home screen's counter.
inline bool ShouldUpdateStar = false;

GameConfigs::UserConfig& UserConfig();

int GoldAmount();
int LevelStarAmount();
int UndoAmount();
int AddBoltAmount();
int HintAmount();

// Each of these stores the change at once and returns the amount held BEFORE it. When `immediate`, it posts the
// counter's event with the new amount; otherwise that is left to the caller's flying icon. A value that is not positive
// changes nothing, and a spend does not check the stock. `page`, `from` and `isAd` only say where the change came from.
int GetGold(int value, std::string_view page, std::string_view from, bool isAd, bool immediate);
int UseGold(int value, std::string_view from, bool immediate);
int GetLevelStar(int value, std::string_view page, std::string_view from, bool isAd, bool immediate);
int UseLevelStar(int value, std::string_view from, bool immediate);
int GetPropUndo(int value, std::string_view from, bool isAd, bool immediate);
int UsePropUndo(int value, std::string_view from, bool immediate);
int GetPropAddBolt(int value, std::string_view from, bool isAd, bool immediate);
int UsePropBolt(int value, std::string_view from, bool immediate);
int GetPropHint(int value, std::string_view from, bool isAd, bool immediate);
int UsePropHint(int value, std::string_view from, bool immediate);

}  // namespace Quillmere::Scripts::Data::Collections::PropSettings
