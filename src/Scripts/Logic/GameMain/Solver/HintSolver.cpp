/*
 * Solves boards on a worker for hints, or at once for a yes or no. A request records its hash in
 * the shared state, a worker runs the search, and the coroutine then stores the path under that
 * board's hash, which is what CheckSolve waits for. Searches and waits hold the shared state
 * themselves, so it outlives the solver while they need it.
 */
#include "Scripts/Logic/GameMain/Solver/HintSolver.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "Engine/Core/Wait.h"
#include "Engine/Core/Workers.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

using namespace Engine;
using enum SearchResult::Outcome;
using Util::LogUtils::SolverLog;

void LogResult(const SearchResult& result, bool showDebug) {
    if (result.outcome == Solved) {
        SolverLog(fmt::format("当前解的次数为{}， stepCount - {}", result.step, result.expansions));
    }
    if (!showDebug) return;
    if (result.outcome == Solved) {
        SolverLog(fmt::format("已解:Open:{}  Close:{}", result.open, result.expansions));
    } else if (result.outcome == TooDeep) {
        SolverLog(fmt::format("超过步数:min.step:{}  StepOver :{}", result.step, result.expansions));
    } else {
        SolverLog(fmt::format("无解:Close:{}", result.expansions));
    }
}

}  // namespace

void HintSolver::CalculateSolverAsync(SolverState board) {
    const std::string& hash = _shared->solveStateHashCache = board.CalcHash();
    // The pre-hash keeps a repeated request from starting a second search while the first is under
    // way. Clear empties that list, but an older search may have stored this answer since, so the
    // cache is asked too.
    if (!_shared->solveCache.HasCache(hash) && _shared->solveCache.AddPreHash(hash)) {
        Solve_GetAll(_shared, std::move(board));
    }
}

Task<> HintSolver::CheckSolve(CancellationToken token) const {
    // The hash is read anew at each check, so a newer request moves a wait already begun on to its
    // own board.
    return WaitUntil([shared = _shared] { return shared->solveCache.HasCache(shared->solveStateHashCache); }, token);
}

bool HintSolver::IsCanSolve(SolverState board) const {
    const double started = Clock::Realtime();
    const SearchResult result = Solve(std::move(board), canSolveStep);
    LogResult(result, true);
    SolverLog(fmt::format("IsCanSolve Time:{}", Clock::Realtime() - started));
    // Passing the limit proves nothing, so TooDeep counts as solvable: with a limit of 15, taking
    // up a board 16 moves deep gives true.
    return result.outcome != Unsolvable;
}

Task<> HintSolver::Solve_GetAll(std::shared_ptr<Shared> shared, SolverState board) {
    SolverLog("start get all solve");
    const double started = Clock::Realtime();
    SearchResult result = co_await Workers::Run([board, quitting = Workers::StopToken()] {
        return Solve(board, NoStepLimit, [&] { return quitting.IsCancelled(); });
    });
    if (result.outcome == Stopped) co_return;

    LogResult(result, false);
    const std::string time = fmt::format("Solve_GetAll Time:{}", Clock::Realtime() - started);
    SolverLog(time);
    // An already solved board does not come here: its path holds the start alone and so is not
    // empty.
    if (result.path.empty()) {
        SolverLog(time);
        SolverLog("No solution found.");
    }
    shared->solveCache.StoreCache(board.CalcHash(), std::move(result.path));
}

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
