// A whole board as the hint search sees it, and what the search asks of one. Any thread.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Scripts/Data/Models/Level/NormalLevel.h"
#include "Scripts/Logic/GameMain/Solver/SolverBottleData.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {

struct SolverState {
    // Covered nuts show their real colour.
    static SolverState Of(const Data::Models::Level::NormalLevel& level);

    // The same text for boards that differ only in the order of their bottles, and for no others.
    std::string CalcHash() const;
    // Scores every bottle, then gives BoardComplexity.
    int CalcComplexity(char moved);

    // In playfield order.
    std::vector<SolverBottleData> bottles;
};

using Bottles = std::span<const SolverBottleData>;

// The search's estimate of the work left, from the bottles' last scores and the colour that was just moved.
int BoardComplexity(Bottles bottles, char moved);
// Whether every bottle is empty or done.
bool IsSolved(Bottles bottles);

// The number of empty bottles.
int HaveZeroBottle(Bottles bottles);
// The first bottle with `color` on top; 0 when there is none.
int GetFirstBottleIndex(Bottles bottles, char color);
// The first empty bottle; 0 when there is none.
int GetZeroBottleIndex(Bottles bottles);
// The colour most worth gathering in an empty bottle: much of it lies on top and it has no bottle of its own yet.
// NoColor when no such colour tops two bottles.
char GetMaxCountColor(Bottles bottles);

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
