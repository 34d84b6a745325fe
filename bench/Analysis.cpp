// What sending an event costs the main thread, through to both back ends' stand-ins.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Workers.h"
#include "StandIns/StandIns.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Framework.h"

namespace {

using namespace Engine;
using namespace Zelkor;

// The argument is the number of events in one frame.
void SendEvent(benchmark::State& state) {
    // Looked up once before the loop, so that the cost of finding the service stays out of the
    // figure.
    auto& analysis = Core::Zel::Require<Analysis::IAnalysis>();
    int sent = 0;
    for (auto _ : state) {
        analysis.SendEvent(
            "game_action", false,
            {{"levelid", 12}, {"action_type", 3}, {"step_num", 7}, {"status_later", "aaa0, bbbb, a000"}});
        // The argument sets where a frame ends. With 100, events 1 to 99 go straight on to the
        // next send, and the 100th falls through to the frame below; with 1, each event does. The
        // timer is stopped meanwhile, so neither the frame nor the wait for the workers counts as
        // the cost of sending.
        if (++sent % state.range(0) != 0) continue;
        state.PauseTiming();
        FrameLoop::Step(1.0 / 60);
        Workers::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(SendEvent)->Arg(1)->Arg(100)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // mkdtemp replaces the six X's in place, so it needs a string that it may write to, and the
    // folder's real name is known only afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    SyncContext::AdoptMainThread();
    Clock::UseVirtual(Clock::UtcNow());
    Log::SetEnabled(false);
    Application::Info().dataFolder = folder;
    StandIns::Install();
    Core::Zel::ZelContainer().UseRegistry(StandardRegistry());
    Core::Zel::ZelContainer().AutoRegister();
    // Three rounds of a settled worker queue and a frame of one second, before the benchmarks
    // start, keep the work of starting up out of their time.
    for (int second = 0; second < 3; ++second) {
        Workers::Settle();
        FrameLoop::Step(1);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Stopped before the folder goes, so that no job is left that could still write there.
    Workers::Shutdown();
    std::filesystem::remove_all(folder);
}
