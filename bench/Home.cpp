// Whole frames of the real home screen at 540x960, with every diorama but the last complete.
#include "drive/Home.h"

#include <algorithm>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Scripts/Logic/SceneModel/HomeSceneLoader.h"

namespace {

using Drive::Driver;
using Quillmere::Scripts::Logic::SceneModel::HomeSceneLoader;

constexpr int Dioramas = 10;

// The macros register the benchmarks before main runs, so they cannot be handed the driver. main
// sets this before it runs them, and it points to a local of main that is gone once the inner
// block ends.
Driver* game = nullptr;

// Looked up afresh at each call and not checked, so the home scene must be loaded.
HomeSceneLoader& Row() {
    return *Engine::GameObject::FindOfType<HomeSceneLoader>();
}

// Goes one diorama at a time and waits for the home screen to come to rest after each. LastScene
// means the previous one: from 3 to 1 it is called twice. The loop ends only on an exact match, so
// the position must be one that the row can reach, 1 to 10 here.
void Show(int position) {
    while (Row().ActiveIndex() != position) {
        Row().ActiveIndex() < position ? Row().NextScene() : Row().LastScene();
        Drive::Home::WaitUntilIdle(*game);
    }
}

// Measures each frame alone, so that `prepare` can act between them.
void MeasureFrames(benchmark::State& state, const std::function<void()>& prepare = [] {}) {
    std::vector<double> times;
    Driver::FrameCosts sum;
    for ([[maybe_unused]] const auto frame : state) {
        prepare();
        // The median of a single frame is that frame's own time, which gives the percentiles below
        // one value per iteration.
        const Driver::FrameCosts costs = game->Measure(1);
        times.push_back(costs.medianMilliseconds);
        sum.logicMilliseconds += costs.logicMilliseconds;
        sum.drawCalls += costs.drawCalls;
    }
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    // For the 300 frames of Diorama this is index 297 of the sorted times, so two may be slower.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    // The sums are divided by the number of iterations when reported, which makes them means per
    // frame.
    state.counters["logic_ms"] = {sum.logicMilliseconds, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = {sum.drawCalls, benchmark::Counter::kAvgIterations};
}

void Diorama(benchmark::State& state) {
    Show(static_cast<int>(state.range(0)));
    // Ten frames go unrecorded, so that what the arrival leaves to do does not show up as a slow
    // frame.
    game->Measure(10);
    MeasureFrames(state);
}
BENCHMARK(Diorama)->DenseRange(1, Dioramas)->Iterations(300)->Unit(benchmark::kMillisecond);

// From the last diorama to the first, without a rest.
void Blend(benchmark::State& state) {
    Show(Dioramas);
    // Asked before each frame instead of once a move, so the next move need not wait for the
    // benchmark.
    MeasureFrames(state, [] { Row().LastScene(); });
}
BENCHMARK(Blend)->Iterations(380)->Unit(benchmark::kMillisecond);

// The last purchase: the star's flight, the build and the celebration.
void Completion(benchmark::State& state) {
    // This uses up the one purchase that main left open, so it has to stay the last benchmark, and
    // its fixed iteration count keeps it to a single run.
    Show(Dioramas);
    Drive::Home::TapBubble(*game);
    MeasureFrames(state);
}
BENCHMARK(Completion)->Iterations(320)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Engine::SyncContext::AdoptMainThread();
    Engine::Log::SetPrinting(false);
    const auto folder = std::filesystem::temp_directory_path() / ("quillmere-bench-" + std::to_string(getpid()));
    {
        // The inner block ends the driver's life before its data folder is removed.
        Driver driver({.dataFolder = folder});
        game = &driver;
        Drive::Home::Install(driver, {.diorama = Dioramas, .built = Drive::Home::Progress::AllButLast, .stars = 100});
        Drive::Home::WaitUntilIdle(driver);
        driver.Measure(10);
        benchmark::RunSpecifiedBenchmarks();
    }
    std::filesystem::remove_all(folder);
}
