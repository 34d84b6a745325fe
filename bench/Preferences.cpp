// What a preference write costs the main thread. The budget is 5 microseconds, and no access to a file.
#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Workers.h"
#include "Foundation/Archive/Archives.h"

using namespace Engine;
using namespace Foundation::Archive;

namespace {

// Passes each call on to the real files and counts those made on the main thread. Put in place of
// the real ones while writes are timed, it shows whether a write touches a file.
class CountingFiles final : public FileSystem {
public:
    int mainThreadCalls = 0;

    std::unique_ptr<File> Open(const Path& path, OpenMode mode) override { return Real().Open(path, mode); }
    bool Exists(const Path& path) override { return Real().Exists(path); }
    void Rename(const Path& from, const Path& to) override { Real().Rename(from, to); }
    void Remove(const Path& path) override { Real().Remove(path); }
    void CreateFolders(const Path& path) override { Real().CreateFolders(path); }
    std::vector<Path> List(const Path& folder) override { return Real().List(folder); }

private:
    FileSystem& Real() {
        // Workers come through here too, but leave the count alone. That is why a plain int will
        // do, with one thread writing to it.
        if (SyncContext::IsMainThread()) ++mainThreadCalls;
        return RealFiles();
    }
};

// Over as many keys as a long-played save has. With `idleWriter`, each write must also schedule the writer.
void SetInt(benchmark::State& state, bool idleWriter) {
    const auto archive = Archives::GetArchive<IPreferenceArchive>("bench");
    std::vector<std::string> keys;
    // The keys exist before the timing starts, so the loop measures overwriting and not adding.
    // Their value of -1 is one that the loop does not write.
    for (int i = 0; i < 100; ++i) archive->SetInt(keys.emplace_back("key_scene_item_" + std::to_string(i)), -1);
    // Lets the writing of these first values finish before the counter goes in, so that it is not
    // counted.
    Workers::Settle();

    CountingFiles files;
    SetFiles(&files);
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Goes round the hundred keys while the value keeps rising: key 0 gets 0, then 100, then
        // 200. So no write repeats the value that its key already has.
        archive->SetInt(keys[value % keys.size()], value);
        // With UseManualTime only this span is reported, which leaves out the settling and
        // draining below.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++value;
        if (idleWriter) {
            // With the workers done, the next write finds the writer idle.
            Workers::Settle();
        } else {
            // Takes what was posted to the main thread without waiting for the workers, so the
            // writer may still be busy at the next write.
            SyncContext::Main().Drain();
        }
    }
    // The workers must be done, and the real files back in place, before `files` goes out of
    // scope, or a late job would call an object that is gone.
    Workers::Settle();
    SetFiles(nullptr);
    state.counters["main_thread_file_calls"] = files.mainThreadCalls;
}

BENCHMARK_CAPTURE(SetInt, BusyWriter, false)->UseManualTime()->Iterations(500'000);
// Far fewer iterations than above, as each one waits for the workers.
BENCHMARK_CAPTURE(SetInt, IdleWriter, true)->UseManualTime()->Iterations(1'000);

}  // namespace

int main(int argc, char** argv) {
    std::string folder = std::filesystem::temp_directory_path() / "quillmere-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    SyncContext::AdoptMainThread();
    Application::Info().dataFolder = folder;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Workers::Shutdown();
    std::filesystem::remove_all(folder);
}
