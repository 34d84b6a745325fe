// The engine's per-frame services for code that is not a component. Main thread only.
#pragma once

#include <any>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Routine.h"

namespace Foundation::Initializer {

// Every operation acts on one host object, which is made on first use and outlives scene changes.
class IContext {
public:
    struct VeltraContext {
        static IContext& Instance();
    };

    virtual ~IContext() = default;

    // Runs in the host's first frame, or at once when that has passed.
    virtual void AddOnFirstFrameEvent(Engine::Action callback) = 0;
    virtual void RemoveOnFirstFrameEvent(const Engine::Action& callback) = 0;
    // Runs every frame, in the order added.
    virtual void AddOnUpdateEvent(Engine::Action callback) = 0;
    virtual void RemoveOnUpdateEvent(const Engine::Action& callback) = 0;

    // A method is a handler that a component of the host object exposes. Times are seconds of game time.
    virtual void Invoke(const std::string& methodName, float time) = 0;
    virtual void InvokeRepeating(const std::string& methodName, float time, float repeatRate) = 0;
    virtual bool IsInvoking() = 0;
    virtual void CancelInvoke() = 0;
    virtual void CancelInvoke(const std::string& methodName) = 0;

    // Runs the routine's first step at once.
    virtual Engine::RunningRoutine StartCoroutine(Engine::Routine routine) = 0;
    // Starts one of VeltraHandlerContext::namedRoutines; an unknown name is logged.
    virtual Engine::RunningRoutine StartCoroutine(const std::string& methodName, std::any value = {}) = 0;
    virtual void StopCoroutine(const Engine::Routine& routine) = 0;
    virtual void StopCoroutine(const Engine::RunningRoutine& handle) = 0;
    virtual void StopCoroutine(const std::string& methodName) = 0;
    // Leaves invocations alone.
    virtual void StopAllCoroutines() = 0;
};

}  // namespace Foundation::Initializer
