// One step of a solution. Any thread.
#pragma once

#include <vector>

#include "Scripts/Logic/GameMain/Solver/SolverState.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {

// Bolt indexes. The default stands for no move.
struct SolverMove {
    int fromBottleIndex = -1;
    int toBottleIndex = -1;

    explicit operator bool() const { return fromBottleIndex >= 0; }
    bool operator==(const SolverMove&) const = default;
};

struct SolverTransition {
    // What led here; no move for the start.
    SolverMove move;
    SolverState doneSolverState;
    // The board's estimate, and the bonus (0 or less) of a line that began by gathering.
    int complexity = 0;
    int recheckComplexity = 0;
    // The key by which the search took it up, lowest first: both of those plus the number of moves so far.
    int f = 0;
};

// The start, then one entry for each move up to the solved board.
using SolverPath = std::vector<SolverTransition>;

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
