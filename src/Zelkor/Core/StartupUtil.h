// Main thread only.
#pragma once

#include "Foundation/Initializer/IContext.h"

namespace Zelkor::Core {

// Forwards everything to the runtime kit's context. New code should use that directly.
class ContextWrapper final : public Foundation::Initializer::IContext {
public:
    // The wrapper keeps no callbacks of its own, so one added here can be removed on the kit's
    // context, and the other way round.
    void AddOnFirstFrameEvent(Engine::Action callback) override { _context.AddOnFirstFrameEvent(callback); }
    void RemoveOnFirstFrameEvent(const Engine::Action& callback) override {
        _context.RemoveOnFirstFrameEvent(callback);
    }
    void AddOnUpdateEvent(Engine::Action callback) override { _context.AddOnUpdateEvent(callback); }
    void RemoveOnUpdateEvent(const Engine::Action& callback) override { _context.RemoveOnUpdateEvent(callback); }

    void Invoke(const std::string& methodName, float time) override { _context.Invoke(methodName, time); }
    void InvokeRepeating(const std::string& methodName, float time, float repeatRate) override {
        _context.InvokeRepeating(methodName, time, repeatRate);
    }
    // Answers for the whole context, so calls that were scheduled on it directly count too.
    bool IsInvoking() override { return _context.IsInvoking(); }
    void CancelInvoke() override { _context.CancelInvoke(); }
    void CancelInvoke(const std::string& methodName) override { _context.CancelInvoke(methodName); }

    Engine::RunningRoutine StartCoroutine(Engine::Routine routine) override { return _context.StartCoroutine(routine); }
    // The default of `value` holds only for calls on a ContextWrapper; through an IContext the
    // interface's own declaration decides.
    Engine::RunningRoutine StartCoroutine(const std::string& methodName, std::any value = {}) override {
        return _context.StartCoroutine(methodName, std::move(value));
    }
    void StopCoroutine(const Engine::Routine& routine) override { _context.StopCoroutine(routine); }
    void StopCoroutine(const Engine::RunningRoutine& handle) override { _context.StopCoroutine(handle); }
    void StopCoroutine(const std::string& methodName) override { _context.StopCoroutine(methodName); }
    // Reaches beyond the wrapper: coroutines that were started on the context directly are meant
    // as well.
    void StopAllCoroutines() override { _context.StopAllCoroutines(); }

private:
    // Bound when the wrapper is made and never again, so the context must outlive it.
    IContext& _context = IContext::VeltraContext::Instance();
};

namespace StartupUtil {

// The framework's start-up hook, for the phase before the first scene.
void Install();

ContextWrapper& Instance();

}  // namespace StartupUtil
}  // namespace Zelkor::Core
