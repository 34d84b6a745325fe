// The units of start-up work that a ModuleLoader runs. Main thread only; always owned by a shared_ptr.
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/SceneManager.h"

namespace Foundation::Loader {

enum class LoadState { Idle, Loading, Completed, Error };

// Work that is a task.
class Module : public std::enable_shared_from_this<Module> {
public:
    virtual ~Module() = default;

    virtual std::string Name() const = 0;
    // The module's weight in the loader's progress.
    virtual int Total() const = 0;
    // From 0 to Total().
    virtual int Progress() const { return _progress; }

    bool IsStarted() const { return _state != LoadState::Idle; }
    bool IsCompleted() const { return _state == LoadState::Completed; }
    bool IsError() const { return _state == LoadState::Error; }

    // For the loader. A failure ends in the Error state, not in the task.
    Engine::Task<> LoadModule();
    // Makes a failed module count as completed.
    void IgnoreError();

protected:
    virtual Engine::Task<> LoadLogic() = 0;

private:
    void MarkCompleted();

    int _progress = 0;
    LoadState _state = LoadState::Idle;
};

// Work that is a routine. An exception from it, or from a routine nested in it, is the module's failure.
class CoroutineModule : public Module {
protected:
    Engine::Task<> LoadLogic() final;
    virtual Engine::Routine LoadWithCoroutine() = 0;
};

// Loads a scene and holds its activation back.
class SceneModule : public CoroutineModule {
public:
    int Progress() const override;
    // Lets the scene become active. Does nothing before the load has begun.
    void ActiveScene();

protected:
    Engine::Routine LoadWithCoroutine() final;
    virtual std::shared_ptr<Engine::SceneLoad> LoadSceneAsync() = 0;

private:
    std::shared_ptr<Engine::SceneLoad> _operation;
};

}  // namespace Foundation::Loader
