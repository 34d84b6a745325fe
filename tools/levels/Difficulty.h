// How hard a board is, measured by playing it (docs/levels.md).
#pragma once

#include "Scripts/Logic/GameMain/Solver/SolverState.h"
#include "levels/Dice.h"

namespace Levels {

// The share of `games` in which a sensible player who never looks ahead runs out of useful moves.
int StuckPercent(const Quillmere::Scripts::Logic::GameMain::Solver::SolverState& board, int games, Dice& dice);

}  // namespace Levels
