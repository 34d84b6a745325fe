#include "App/Launch.h"

#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Assets/Document.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Host/MainLoop.h"

namespace App {
namespace {

using namespace Engine;

bool IsAssetError(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const AssetError&) {
        return true;
    } catch (...) {}
    return false;
}

// Ends the run at the first asset error that reaches the log, and keeps the errors that follow from it unprinted.
class AssetErrorWatch {
public:
    bool Saw() const { return _saw; }

private:
    void Inspect(std::exception_ptr error) {
        if (!SyncContext::IsMainThread() || !IsAssetError(error)) return;
        _saw = true;
        Log::SetPrinting(false);
        Application::Quit();
    }

    bool _saw = false;
    // An exception is logged from inside the handler that caught it.
    Connection _hook = Log::OnMessage().Connect([this](const LogEntry& entry) {
        if (entry.type == LogType::Exception || entry.type == LogType::Error) Inspect(std::current_exception());
    });
};

}  // namespace

int Launch(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& run) {
    const auto parsed = ParseOptions(program, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    SyncContext::AdoptMainThread();
    CatchQuitSignals();
    AssetErrorWatch badAsset;
    try {
        run(std::get<Options>(parsed));
    } catch (const std::exception& error) {
        if (!badAsset.Saw()) fmt::print(stderr, "{}: {}\n", Path(argv[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
    return badAsset.Saw() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace App
