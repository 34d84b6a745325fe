// Runs a chain of modules, one after the other, and reports their progress. Main thread only.
//
//     _loader = ModuleLoader::WithConfig().After(data).After(scene).Build();
//     _loader->CompletedCallback += {this, &GameStart::OnLoaded};
//     _loader->Start();
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Foundation/Loader/Module.h"

namespace Foundation::Loader {

enum class ErrorCode { Ok, UnknownError };

class ModuleLoader : public std::enable_shared_from_this<ModuleLoader> {
public:
    static constexpr std::string_view Tag = "ModuleLoader";

    class LoaderConfig {
    public:
        // Whether a failed module stops the loader for good, instead of counting as completed.
        bool interruptedWhenOccurError = false;

        // `module` starts once the one before it has completed.
        LoaderConfig& After(std::shared_ptr<Module> module);
        std::shared_ptr<ModuleLoader> Build() const;

    private:
        friend class ModuleLoader;
        std::vector<std::shared_ptr<Module>> _modules;
    };

    static LoaderConfig WithConfig() { return {}; }
    // Off at first, and then the loader and its modules log nothing.
    static void SetDebugLog(bool enabled);

    // After every pass: the ratio of the work done, from 0 to 1.
    Engine::Event<float> ProgressCallback;
    Engine::Event<> CompletedCallback;
    Engine::Event<Module&> OnModuleStartCallback;
    // In every pass, for every completed module; UnknownError only in the pass that forgave it.
    Engine::Event<Module&, ErrorCode> OnModuleEndCallback;

    // Makes one pass over the modules now, and one at the end of every frame until all have completed, whatever
    // becomes of the scene. A loader runs once.
    void Start();

private:
    friend class Module;
    enum class PassResult { Pending, Completed, Interrupted };

    explicit ModuleLoader(LoaderConfig config) : _config(std::move(config)) {}

    static void DebugLog(Engine::LogType type, const std::string& message);

    Engine::Routine RunPasses(int grandTotal);
    PassResult MakePass(int grandTotal);

    LoaderConfig _config;
    bool _started = false;
};

}  // namespace Foundation::Loader
