#include "Foundation/Loader/ModuleLoader.h"

#include <utility>

#include <fmt/format.h>

#include "Foundation/Initializer/IContext.h"

namespace Foundation::Loader {
namespace {

bool debugLog = false;

}  // namespace

ModuleLoader::LoaderConfig& ModuleLoader::LoaderConfig::After(std::shared_ptr<Module> module) {
    _modules.push_back(std::move(module));
    return *this;
}

std::shared_ptr<ModuleLoader> ModuleLoader::LoaderConfig::Build() const {
    return std::shared_ptr<ModuleLoader>(new ModuleLoader(*this));
}

void ModuleLoader::SetDebugLog(bool enabled) {
    debugLog = enabled;
}

void ModuleLoader::DebugLog(Engine::LogType type, const std::string& message) {
    if (debugLog) Engine::Log::Write(type, fmt::format("{}: {}", Tag, message));
}

void ModuleLoader::Start() {
    if (std::exchange(_started, true)) {
        DebugLog(Engine::LogType::Log, "Module loader already started yet!");
        return;
    }
    int grandTotal = 0;
    for (const auto& module : _config._modules) grandTotal += module->Total();
    Initializer::IContext::VeltraContext::Instance().StartCoroutine(RunPasses(grandTotal));
}

Engine::Routine ModuleLoader::RunPasses(int grandTotal) {
    PassResult result;
    while ((result = MakePass(grandTotal)) == PassResult::Pending) co_yield Engine::WaitForEndOfFrame{};
    if (result == PassResult::Completed) CompletedCallback();
}

ModuleLoader::PassResult ModuleLoader::MakePass(int grandTotal) {
    int progress = 0;
    bool pending = false;  // Some module so far has not completed, so the next may not start.
    for (const auto& module : _config._modules) {
        if (!pending && !module->IsStarted()) {
            OnModuleStartCallback(*module);
            module->LoadModule();
        }
        const bool failed = module->IsError();
        if (failed && _config.interruptedWhenOccurError) return PassResult::Interrupted;
        module->IgnoreError();

        progress += module->Progress();
        if (module->IsCompleted()) {
            OnModuleEndCallback(*module, failed ? ErrorCode::UnknownError : ErrorCode::Ok);
        } else {
            pending = true;
        }
    }
    ProgressCallback(static_cast<float>(progress) / static_cast<float>(grandTotal));
    return pending ? PassResult::Pending : PassResult::Completed;
}

}  // namespace Foundation::Loader
