#include "levels/Difficulty.h"

#include <algorithm>

#include "Scripts/Logic/GameMain/Solver/SolverTransition.h"

namespace Levels {
namespace {

using namespace Quillmere::Scripts::Logic::GameMain::Solver;

constexpr int Useless = 0;
constexpr int OpensABolt = 1;
constexpr int JoinsARun = 100;
constexpr int GrowsAPureBolt = 200;

// How much the player likes a move. Each useful one joins two runs or digs one out, so a game always ends.
int Appeal(Bottles bottles, const SolverBottleData& from, const SolverBottleData& to) {
    if (&from == &to || from.IsDone()) return Useless;
    const auto run = from.CanMove(to);
    if (!run) return Useless;
    if (to.IsEmpty()) {
        if (from.IsAllSame()) return Useless;
        // The more bolts show the colour, the more can follow it.
        return OpensABolt + static_cast<int>(std::ranges::count(bottles, run->color, &SolverBottleData::GetColorToUp));
    }
    if (to.IsAllSame()) return GrowsAPureBolt;
    return run->count == from.GetUpSameCount() ? JoinsARun : Useless;
}

// Any one of the best liked.
SolverMove ChooseMove(Bottles bottles, Dice& dice) {
    SolverMove choice;
    int best = OpensABolt;
    int equals = 0;
    for (int to = 0; to < std::ssize(bottles); ++to) {
        if (bottles[to].IsFull()) continue;
        for (int from = 0; from < std::ssize(bottles); ++from) {
            const int appeal = Appeal(bottles, bottles[from], bottles[to]);
            if (appeal < best) continue;
            equals = appeal > best ? 1 : equals + 1;
            best = appeal;
            if (dice.Below(equals) == 0) choice = {from, to};
        }
    }
    return choice;
}

bool GetsStuck(SolverState board, Dice& dice) {
    while (const SolverMove move = ChooseMove(board.bottles, dice)) {
        SolverBottleData& from = board.bottles[move.fromBottleIndex];
        SolverBottleData& to = board.bottles[move.toBottleIndex];
        from.Transition(to, *from.CanMove(to));
    }
    return !IsSolved(board.bottles);
}

}  // namespace

int StuckPercent(const SolverState& board, int games, Dice& dice) {
    int stuck = 0;
    for (int game = 0; game < games; ++game) stuck += GetsStuck(board, dice);
    return 100 * stuck / games;
}

}  // namespace Levels
