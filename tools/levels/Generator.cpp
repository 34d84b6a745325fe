#include "levels/Generator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "levels/Dealer.h"
#include "levels/Difficulty.h"

namespace Levels {
namespace {

using namespace Quillmere::Scripts;
using namespace Logic::GameMain::Solver;

// A short trial weeds out the boards that are further from the aim than the best so far; only the others get the full
// measurement.
constexpr int TrialGames = 12;
constexpr int FullGames = 100;
constexpr int Tolerance = 4;

// After the first number of deals the nearest board so far will do; after the second the recipe is given up.
constexpr int PatientDeals = 200;
constexpr int MostDeals = 20000;

constexpr int MostPairing = 35;
constexpr std::uint32_t SpecialSeeds = 1'000'000;

std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits + 1) * 0x9E37'79B9'7F4A'7C15;
    bits = (bits ^ bits >> 32) * 0xD6E8'FEB8'6659'FD93;
    return bits ^ bits >> 32;
}

// A bolt that is complete or a single nut short of it would look as if someone had already begun.
bool LooksBegun(const NormalLevel& level) {
    return std::ranges::any_of(level.bolts, [&](const auto& bolt) {
        const auto& bottom = bolt.nuts.front();
        return !bottom.IsFree() && std::ranges::count(bolt.nuts, bottom) >= std::max(3, level.boltHeight - 1);
    });
}

bool IsQuickToSolve(const SolverState& board) {
    const SearchResult result = Solve(board);
    return result.outcome == SearchResult::Outcome::Solved && result.expansions <= MostExpansions;
}

}  // namespace

std::uint64_t Fingerprint(const NormalLevel& level) {
    // Colours start out nameless. Each round names them anew by where they sit among the names of the round before.
    using Names = std::array<std::uint64_t, static_cast<int>(NutColor::Hide) + 1>;
    Names names{1};
    std::uint64_t board = 0;
    for (int round = 0; round < 4; ++round) {
        Names next{};
        board = level.boltHeight;
        for (const auto& bolt : level.bolts) {
            std::uint64_t stack = 0;
            for (const auto& nut : bolt.nuts) {
                const auto firstOfColor = std::ranges::find(bolt.nuts, nut) - bolt.nuts.begin();
                stack = Scramble(stack + names[static_cast<int>(nut.color)] + firstOfColor);
            }
            for (int slot = 0; slot < bolt.Size(); ++slot) {
                next[static_cast<int>(bolt.nuts[slot].color)] += Scramble(stack + slot);
            }
            board += stack;
        }
        names = next;
    }
    return board;
}

Generator::Made Generator::Classic(int number) {
    return Make(number, PlanClassic(number), number);
}

Generator::Made Generator::Special(int number) {
    return Make(number, PlanSpecial(number), SpecialSeeds + number);
}

Generator::Made Generator::Make(int number, const Recipe& recipe, std::uint32_t seed) {
    Dice dice(seed);
    Made made;
    if (recipe.board.empty()) {
        made = DealUntilFit(recipe, dice);
    } else {
        made.level = Data::Models::Level::LevelText::ParseBoard(recipe.board);
        made.stuck = StuckPercent(SolverState::Of(made.level), FullGames, dice);
    }
    made.level.levelIndex = number;
    _used.insert(Fingerprint(made.level));
    return made;
}

Generator::Made Generator::DealUntilFit(const Recipe& recipe, Dice& dice) const {
    const auto miss = [&](int stuck) { return std::abs(stuck - recipe.stuck); };
    std::optional<Made> best;
    int pairing = 0;
    for (int deal = 0; deal < MostDeals; ++deal) {
        if (best && (miss(best->stuck) <= Tolerance || deal >= PatientDeals)) return *best;
        NormalLevel level = Deal(recipe, pairing, dice);
        if (LooksBegun(level) || _used.contains(Fingerprint(level))) continue;

        const SolverState board = SolverState::Of(level);
        const int trial = StuckPercent(board, TrialGames, dice);
        // While the deals come out too hard, more of their nuts are paired.
        pairing = std::clamp(pairing + (trial > recipe.stuck ? 1 : -1), 0, MostPairing);
        if (best && miss(trial) > miss(best->stuck) + Tolerance) continue;

        const int stuck = StuckPercent(board, FullGames, dice);
        if ((!best || miss(stuck) < miss(best->stuck)) && IsQuickToSolve(board)) best = {std::move(level), stuck};
    }
    throw std::runtime_error(
        fmt::format("No new, solvable board has {} colours at height {}.", recipe.colors, recipe.height));
}

}  // namespace Levels
