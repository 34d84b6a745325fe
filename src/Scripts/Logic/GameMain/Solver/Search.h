// The hint search: best first, over boards that are told apart up to the order of their bolts. It finds a solution
// whenever there is one, though not the shortest. Any thread: a search owns all that it touches.
#pragma once

#include <functional>

#include "Scripts/Logic/GameMain/Solver/SolverTransition.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {

struct SearchResult {
    enum class Outcome { Solved, Unsolvable, TooDeep, Stopped };

    Outcome outcome = Outcome::Unsolvable;
    // Empty unless solved.
    SolverPath path;
    // The depth of the last board taken up.
    int step = 0;
    // Boards whose moves were tried, and boards that were still waiting for that.
    int expansions = 0;
    int open = 0;
};

inline constexpr int NoStepLimit = 999999;

// Ends as TooDeep on taking up a board more than `stepLimit` moves from the start, and as Stopped once `shouldStop`,
// which it asks now and then, says so.
SearchResult Solve(SolverState start, int stepLimit = NoStepLimit, const std::function<bool()>& shouldStop = {});

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
