#include "Foundation/Loader/Module.h"

#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/CoroutineExtensions.h"
#include "Foundation/Loader/CatchableEnumerator.h"
#include "Foundation/Loader/ModuleLoader.h"

namespace Foundation::Loader {
namespace {

// Where a scene load stops while its activation is held back.
constexpr float HeldProgress = 0.9f;

}  // namespace

Engine::Task<> Module::LoadModule() {
    ModuleLoader::DebugLog(Engine::LogType::Log, "开始执行任务" + Name());
    _state = LoadState::Loading;
    _progress = 0;
    try {
        co_await LoadLogic();
        MarkCompleted();
        ModuleLoader::DebugLog(Engine::LogType::Log, "任务" + Name() + "执行完毕");
    } catch (...) {
        ModuleLoader::DebugLog(Engine::LogType::Error,
                               "加载Module[" + Name() + "]出错:" + Engine::Describe(std::current_exception()));
        _state = LoadState::Error;
    }
}

void Module::IgnoreError() {
    if (IsError()) MarkCompleted();
}

void Module::MarkCompleted() {
    _state = LoadState::Completed;
    _progress = Total();
}

Engine::Task<> CoroutineModule::LoadLogic() {
    std::exception_ptr failure;
    const CatchableEnumerator work{LoadWithCoroutine(), [&failure](std::exception_ptr error) { failure = error; }};
    co_await Async::Dispatcher::CoroutineExtensions::GetAwaiter(work.Run());
    if (failure) std::rethrow_exception(failure);
}

int SceneModule::Progress() const {
    // Also for a load that failed to begin and was forgiven, or the loader would never report all of its work done.
    if (IsCompleted()) return Total();
    if (!_operation) return 0;
    const float progress = _operation->Progress();
    return progress >= HeldProgress ? Total() : static_cast<int>(progress * static_cast<float>(Total()));
}

void SceneModule::ActiveScene() {
    if (_operation) _operation->allowActivation = true;
}

Engine::Routine SceneModule::LoadWithCoroutine() {
    _operation = LoadSceneAsync();
    if (!_operation) throw std::logic_error("The scene load did not begin.");
    _operation->allowActivation = false;
    while (_operation->Progress() < HeldProgress) co_yield nullptr;
}

}  // namespace Foundation::Loader
