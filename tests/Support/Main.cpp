/*
 * Runs a test suite in a repeatable setting: a virtual clock, a fixed seed and a scratch folder of
 * its own. Everything is set up before the first test, and the workers are shut down before the
 * log is read and the folder deleted.
 */
#include <cstdlib>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Workers.h"
#include "Support/Support.h"

using namespace Engine;

// Set QUILLMERE_TEST_LOG to see the engine log. Without it, only a failed test prints its error lines.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // mkdtemp fills in the X's in place, so suites running side by side get separate folders.
    std::string scratch = std::filesystem::temp_directory_path() / "quillmere-test-XXXXXX";
    if (!mkdtemp(scratch.data())) return EXIT_FAILURE;

    SyncContext::AdoptMainThread();
    Clock::UseVirtual(Testing::StartTime);
    Random::Seed(1);
    Application::Info() = {"com.example.quillmere", "1.0.0", "Quillmere", "Quillmere", Path(scratch) / "data"};
    RealFiles().CreateFolders(Testing::DataFolder());
    Assets::Mount(TESTS_FOLDER "/assets");
    Log::SetPrinting(std::getenv("QUILLMERE_TEST_LOG") != nullptr);

    const Testing::LogCapture log;
    const int result = RUN_ALL_TESTS();
    Workers::Shutdown();

    if (result != 0) {
        for (const LogType type : {LogType::Error, LogType::Exception}) {
            for (const std::string& line : log.Lines(type)) std::printf("Logged: %s\n", line.c_str());
        }
    }
    // With an error code, a failed cleanup neither throws nor changes the result.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return result;
}
