// Whole frames of the real game at 540x960, on the largest board: fourteen bolts and the extra one.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Engine/Core/SyncContext.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "drive/Driver.h"

namespace {

using Quillmere::Scripts::GameController;

constexpr int LargestLevel = 200;
// Frames within one call of Measure, not iterations. The benchmarks run a single iteration, so the
// time that the library prints is for all thousand frames, and the counters hold the figures per
// frame.
constexpr int Frames = 1000;

// Takes the game from the home screen into a level, and waits for that level's text before jumping
// to the largest board. The last 120 frames are measured but thrown away, so that the new bolt's
// arrival does not count.
void OpenLargestBoard(Drive::Driver& game) {
    game.Click("content_container/button");
    game.WaitForText("Click to select the nuts");
    GameController::DebugTo(LargestLevel);
    game.Wait(4);
    game.Click("addBolt");
    game.Measure(120);
}

// Assigns instead of adding up: with more than one iteration, only the last one's figures would
// remain.
void Report(benchmark::State& state, const Drive::Driver::FrameCosts& costs) {
    state.counters["p50_ms"] = costs.medianMilliseconds;
    state.counters["p99_ms"] = costs.p99Milliseconds;
    state.counters["logic_ms"] = costs.logicMilliseconds;
    state.counters["draw_calls"] = costs.drawCalls;
    state.counters["allocations"] = costs.allocations;
}

void Idle(benchmark::State& state, Drive::Driver* game) {
    for (auto _ : state) Report(state, game->Measure(Frames));
}

// A nut goes to and fro between the two empty bolts, spinning and throwing sparks.
Engine::Task<> KeepMoving(Engine::CancellationToken stop) {
    GameController& level = *GameController::Instance;
    // Each move selects two bolts, the one to take from and the one to put on. The first goes from
    // 0 to 12, and the later ones alternate between 12 and 13, the last two of the fourteen. The
    // loop has no end of its own, and stops through the token given to the delay.
    for (int from = 0, to = 12;; from = to, to = to == 12 ? 13 : 12) {
        for (const int bolt : {from, to}) level.OnSelect(Quillmere::Scripts::Logic::Selection(*level.Bolts()[bolt]));
        // At sixty frames a second this is 42 frames a move, or some 23 moves in 1000 frames.
        co_await Engine::Delay(0.7, stop);
    }
}

void Playing(benchmark::State& state, Drive::Driver* game) {
    const Engine::CancellationSource stop;
    // Nobody awaits the task. It goes on during the frames that Measure runs, until the cancel
    // below.
    KeepMoving(stop.Token());
    for (auto _ : state) Report(state, game->Measure(Frames));
    stop.Cancel();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Engine::SyncContext::AdoptMainThread();
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere-bench-" + std::to_string(getpid()));
    {
        Drive::Driver game({.dataFolder = folder});
        OpenLargestBoard(game);
        // Registered here and not by macro, because both need the address of a game that lives
        // only in this block, so they must also run inside it. Idle comes first, as Playing moves
        // nuts about on the same board.
        benchmark::RegisterBenchmark("Idle", Idle, &game)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Playing", Playing, &game)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    }
    std::filesystem::remove_all(folder);
}
