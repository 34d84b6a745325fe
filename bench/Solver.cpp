// The hint search on one core. Each case reports the mean and the slowest of its boards.
#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Assets/Assets.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "levels/Dealer.h"

namespace {

using namespace Quillmere::Scripts::Data::Models::Level;
using namespace Quillmere::Scripts::Logic::GameMain::Solver;

void SolveAll(benchmark::State& state, const std::vector<SolverState>& boards) {
    // A board's best time of all rounds, which leaves out what other processes took.
    std::vector<double> milliseconds(boards.size(), 1e9);
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Solve(boards[i]));
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            milliseconds[i] = std::min(milliseconds[i], taken.count());
        }
    }
    state.counters["mean_ms"] = std::reduce(milliseconds.begin(), milliseconds.end()) / boards.size();
    state.counters["worst_ms"] = std::ranges::max(milliseconds);
}

std::vector<SolverState> ShippedBoards() {
    std::vector<SolverState> boards;
    for (const auto& level : LevelText::ParseClassicLevels(Engine::Assets::ReadFile("levels/classic.txt"), "classic")) {
        boards.push_back(SolverState::Of(level));
    }
    for (const auto& level : LevelText::ParseSpecialLevels(Engine::Assets::ReadFile("levels/special.txt"), "special")) {
        boards.push_back(SolverState::Of(level.levelData));
    }
    return boards;
}

// Budget: a mean of 0.21 ms.
void RandomTwelveColours(benchmark::State& state) {
    Levels::Dice dice(1);
    std::vector<SolverState> boards;
    for (int i = 0; i < 1000; ++i) boards.push_back(SolverState::Of(Levels::Deal({.colors = 12}, 0, dice)));
    SolveAll(state, boards);
}

// Budget: one frame, 16 ms, for the worst.
void ShippedLevels(benchmark::State& state) {
    SolveAll(state, ShippedBoards());
}

// Where a hint is really asked for: after careless moves, often in a dead end. Budget: 1.2 s for the worst.
void ShippedLevelsAfterRandomMoves(benchmark::State& state) {
    Levels::Dice dice(1);
    std::vector<SolverState> boards = ShippedBoards();
    for (auto& [bottles] : boards) {
        for (int tries = dice.Below(200); tries > 0; --tries) {
            auto& from = bottles[dice.Below(bottles.size())];
            auto& to = bottles[dice.Below(bottles.size())];
            if (const auto run = from.CanMove(to); run && &from != &to) from.Transition(to, *run);
        }
    }
    SolveAll(state, boards);
}

BENCHMARK(RandomTwelveColours)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ShippedLevels)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ShippedLevelsAfterRandomMoves)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
