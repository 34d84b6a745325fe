// What the game's analytics remember between events, and the numbers that events use for things. Main thread only.
#pragma once

#include <string>

#include "Scripts/Data/Models/Analysis/GameActiveInfo.h"
#include "Scripts/Logic/Analysis/LevelInfo.h"

namespace Quillmere::Scripts::AnalysisMediation {

// One of each for the process.
Data::Models::Analysis::GameActiveInfo& GameActiveInfo();
Scripts::OneLevelInfo& OneLevelInfo();
Scripts::OneRoundInfo& OneRoundInfo();
Scripts::ActionInfo& ActionInfo();
Scripts::FinishInfo& FinishInfo();

// Set at start-up: the next level start, or the next win, is the first of the process.
inline bool RestartInitializationSign = false;
inline bool WinInitializationSign = false;
// Where the player last came home from: 1 nowhere yet, 2 the level's settings, 3 the victory panel.
inline int HomeBackSign = 1;

// All the levels ever won.
int RankLid();

// -1, or "unknown", for a value without a name.
int ToActivityID(LevelMode mode);
std::string ToActivityName(LevelMode mode);
// Taps count from 0 and props from 1: they are reported in different events.
int ToActionID(GameAction action);

}  // namespace Quillmere::Scripts::AnalysisMediation
