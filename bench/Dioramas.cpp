// Whole frames of the dioramas at 540x960, and the time it takes to load them all.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "diorama/Stage.h"

namespace {

// How far apart neighbouring dioramas stand along x. Blend moves the camera by this much, and
// LoadAll puts them at 0, 12, 24 and so on.
constexpr float SlotSpacing = 12;
constexpr int Frames = 400;

Diorama::Stage& TheStage() {
    // One stage serves every benchmark here. It is deliberately not deleted, so its destructor
    // does not run at exit. Since it is shared, each call empties it and takes the camera back to
    // 0, which Blend leaves elsewhere.
    static auto& stage = *new Diorama::Stage({540, 960});
    stage.Clear();
    stage.GetCamera().GetTransform().localPosition.x = 0;
    return stage;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    const auto game = Engine::Assets::LoadDocument("catalog/Assets/GameAsset");
    // Each record in the game's list is itself the path of a document, which holds the diorama's
    // name.
    for (const std::string record : game->root.at("sceneModelAssets").at("modelDataList")) {
        names.push_back(Engine::Assets::LoadDocument(record)->root.at("name"));
    }
    return names;
}

void MeasureFrames(benchmark::State& state, Diorama::Stage& stage, const std::function<void(int)>& prepare) {
    std::vector<double> times;
    int triangles = 0;
    // Frames -10 to -1 warm up: the left side of the || is true, so KeepRunning is not called and
    // they count neither as iterations nor as times. From frame 0 on it decides when to stop.
    for (int frame = -10; frame < 0 || state.KeepRunning(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        prepare(frame);
        stage.Run(1.f / 60);
        triangles = std::max(triangles, stage.Draw().triangles);
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        if (frame >= 0) times.push_back(time.count());
    }
    std::ranges::sort(times);
    state.counters["p50_ms"] = times[times.size() / 2];
    // With 400 sorted times this is index 396, so three frames may be slower. The median above is
    // index 200.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["triangles"] = triangles;
}

void Complete(benchmark::State& state) {
    // The argument counts from 1, the list from 0. If the list has fewer than ten names, at()
    // throws.
    const std::string name = Names().at(state.range(0) - 1);
    state.SetLabel(name);
    Diorama::Stage& stage = TheStage();
    stage.Load(name);
    MeasureFrames(state, stage, [](int) {});
}
BENCHMARK(Complete)->DenseRange(1, 10)->MeasureProcessCPUTime()->Iterations(Frames)->Unit(benchmark::kMillisecond);

// To and fro between two dioramas.
void Blend(benchmark::State& state) {
    Diorama::Stage& stage = TheStage();
    stage.Load(Names().at(0));
    stage.Load(Names().at(1), SlotSpacing);
    MeasureFrames(state, stage, [&](int frame) {
        // Half a cosine wave: x is 0 at frame 0, about 12 near frame 50 and 0 again near frame
        // 100, so 400 frames make almost four round trips with soft turns.
        stage.GetCamera().GetTransform().localPosition.x = SlotSpacing * (1 - std::cos(frame / 16.f)) / 2;
    });
}
BENCHMARK(Blend)->MeasureProcessCPUTime()->Iterations(Frames)->Unit(benchmark::kMillisecond);

void LoadAll(benchmark::State& state) {
    Diorama::Stage& stage = TheStage();
    stage.Run(1);
    // Assets left over from earlier benchmarks would make loading look cheap, so the unused ones
    // go before the timing starts.
    Engine::Assets::UnloadUnused();
    for ([[maybe_unused]] const auto once : state) {
        // Starts one step to the left because the loop adds the spacing before it uses x, which
        // puts the first diorama at 0.
        float x = -SlotSpacing;
        for (const std::string& name : Names()) stage.Load(name, x += SlotSpacing);
        // Drawn within the timed part, so that work put off until the first drawing counts as
        // loading.
        stage.Draw();
    }
}
// A second iteration would find the assets loaded and put the same dioramas on the stage again.
BENCHMARK(LoadAll)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
