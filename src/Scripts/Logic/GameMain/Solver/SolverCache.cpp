/*
 * Keeps solution paths under a hash that ignores bolt order, and translates a stored first move to
 * the order of the board that asks.
 */
#include "Scripts/Logic/GameMain/Solver/SolverCache.h"

#include <utility>

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

// The index of a bottle equal to `wanted`, which must be there: `preferred` if that is one, and never `taken`.
int FindBottle(Bottles bottles, const SolverBottleData& wanted, int preferred, int taken) {
    const auto fits = [&](int index) { return index != taken && bottles[index] == wanted; };
    if (fits(preferred)) return preferred;
    int index = 0;
    while (!fits(index)) ++index;
    return index;
}

}  // namespace

void SolverCache::StoreCache(const std::string& hash, SolverPath path) {
    _cacheDic[hash] = std::move(path);
}

void SolverCache::Clear() {
    _cacheDic.clear();
    _preCalculateList.clear();
}

SolverMove SolverCache::GetSolve(const SolverState& board) const {
    const auto found = _cacheDic.find(board.CalcHash());
    // Entry 0 of a path is the start, so a first move needs two entries.
    if (found == _cacheDic.end() || found->second.size() < 2) return {};

    const SolverPath& path = found->second;
    const Bottles solved = path[0].doneSolverState.bottles;
    const auto [from, to] = path[1].move;
    // Equal hashes mean the same bottles in some order, so both lookups end. Passing `source` on
    // keeps a move between two equal bolts from naming one of them twice.
    const int source = FindBottle(board.bottles, solved[from], from, -1);
    return {source, FindBottle(board.bottles, solved[to], to, source)};
}

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
