// The solutions found in the level in play, by board hash. Main thread only.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Scripts/Logic/GameMain/Solver/SolverTransition.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {

class SolverCache {
public:
    // An empty path counts: it says that the search found nothing.
    bool HasCache(const std::string& hash) const { return _cacheDic.contains(hash); }
    // Notes that the board's search begins. False when one has begun before.
    bool AddPreHash(const std::string& hash) { return _preCalculateList.insert(hash).second; }
    void StoreCache(const std::string& hash, SolverPath path);
    void Clear();

    // The first move of the board's solution, in the board's own bolt order even when it was solved in another. No
    // move when the board is unknown, unsolvable or already solved.
    SolverMove GetSolve(const SolverState& board) const;

private:
    std::unordered_map<std::string, SolverPath> _cacheDic;
    std::unordered_set<std::string> _preCalculateList;
};

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
