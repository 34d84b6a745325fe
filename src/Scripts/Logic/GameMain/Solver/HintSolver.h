// Runs hint searches on workers and remembers their answers. The level driver owns one; it may be destroyed while
// searches run. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Task.h"
#include "Scripts/Logic/GameMain/Solver/SolverCache.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {

class HintSolver {
public:
    // Makes `board` the latest request, and starts its search unless that has been done in this level.
    void CalculateSolverAsync(SolverState board);
    // Ends once the latest request has its answer. A search that failed never answers, so pass a token that times out.
    Engine::Task<> CheckSolve(Engine::CancellationToken token) const;
    // A legal first move for the board as it is now; no move when it is unsolvable or has no answer yet.
    SolverMove GetSolve(const SolverState& board) const { return _shared->solveCache.GetSolve(board); }
    // Tells those two cases apart.
    bool HasCache(const SolverState& board) const { return _shared->solveCache.HasCache(board.CalcHash()); }
    // For a new level, not for a restart. Searches under way still store their answers.
    void Clear() { _shared->solveCache.Clear(); }

    // Searches on this thread. False only when the board proves unsolvable within `canSolveStep` moves.
    bool IsCanSolve(SolverState board) const;

    int canSolveStep = 15;

private:
    // What searches and waits come back to.
    struct Shared {
        SolverCache solveCache;
        std::string solveStateHashCache;
    };

    static Engine::Task<> Solve_GetAll(std::shared_ptr<Shared> shared, SolverState board);

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
