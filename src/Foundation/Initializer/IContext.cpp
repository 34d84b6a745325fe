#include "Foundation/Initializer/IContext.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Core/Log.h"
#include "Foundation/Initializer/VeltraHandlerContext.h"

namespace Foundation::Initializer {
namespace {

using Engine::Routine;
using Engine::RunningRoutine;

VeltraHandlerContext& Host() {
    return VeltraHandlerContext::Instance();
}

Routine Invocation(std::string methodName, float time, std::optional<float> repeatRate) {
    co_yield Engine::WaitForSeconds{time};
    while (Host().Owner().SendMessage(methodName)) {
        if (!repeatRate) co_return;
        co_yield Engine::WaitForSeconds{*repeatRate};
    }
    Engine::Log::Warning("The context has no method " + methodName + " to invoke.");
}

// Running routines, to be stopped by the name they were started under.
class NamedRoutines {
public:
    void Add(const std::string& name, RunningRoutine routine) {
        std::erase_if(_routines, [](const auto& entry) { return !entry.second.IsRunning(); });
        _routines.emplace(name, std::move(routine));
    }

    bool AnyRunning() const {
        return std::ranges::any_of(_routines, [](const auto& entry) { return entry.second.IsRunning(); });
    }

    void Stop(const std::string& name) {
        while (const auto entry = _routines.extract(name)) entry.mapped().Stop();
    }

    void StopAll() {
        for (const auto& [name, routine] : std::exchange(_routines, {})) routine.Stop();
    }

private:
    std::multimap<std::string, RunningRoutine> _routines;
};

class VeltraContextImpl final : public IContext {
public:
    void AddOnFirstFrameEvent(Engine::Action callback) override {
        if (Host().IsStarted()) {
            callback();
        } else {
            Host().OnStartEvent += std::move(callback);
        }
    }

    void RemoveOnFirstFrameEvent(const Engine::Action& callback) override { Host().OnStartEvent -= callback; }

    void AddOnUpdateEvent(Engine::Action callback) override {
        FrameComponent* relay = Host().GetComponent<FrameComponent>();
        if (!relay) relay = &Host().Owner().AddComponent<FrameComponent>();
        relay->UpdateEvent += std::move(callback);
    }

    void RemoveOnUpdateEvent(const Engine::Action& callback) override {
        FrameComponent* relay = Host().GetComponent<FrameComponent>();
        if (!relay) return;
        relay->UpdateEvent -= callback;
        // At once: a relay that lingered to the end of the frame would take a callback added meanwhile with it.
        if (relay->UpdateEvent.Empty()) relay->DestroyImmediate();
    }

    void Invoke(const std::string& methodName, float time) override { StartInvocation(methodName, time, std::nullopt); }
    void InvokeRepeating(const std::string& methodName, float time, float repeatRate) override {
        StartInvocation(methodName, time, repeatRate);
    }
    bool IsInvoking() override { return _invocations.AnyRunning(); }
    void CancelInvoke() override { _invocations.StopAll(); }
    void CancelInvoke(const std::string& methodName) override { _invocations.Stop(methodName); }

    RunningRoutine StartCoroutine(Routine routine) override { return Host().StartRoutine(std::move(routine)); }

    RunningRoutine StartCoroutine(const std::string& methodName, std::any value) override {
        const auto found = Host().namedRoutines.find(methodName);
        if (found == Host().namedRoutines.end()) {
            Engine::Log::Error("The context has no routine " + methodName + " to start.");
            return {};
        }
        const RunningRoutine running = StartCoroutine(found->second(std::move(value)));
        _startedByName.Add(methodName, running);
        return running;
    }

    void StopCoroutine(const Routine& routine) override { RunningRoutine::StopAll(Host(), &routine); }
    void StopCoroutine(const RunningRoutine& handle) override { handle.Stop(); }
    void StopCoroutine(const std::string& methodName) override { _startedByName.Stop(methodName); }
    void StopAllCoroutines() override { Host().StopAllRoutines(); }

private:
    // Owned by the host's object and not by the component, which keeps it from StopAllCoroutines.
    void StartInvocation(const std::string& methodName, float time, std::optional<float> repeatRate) {
        _invocations.Add(methodName, RunningRoutine::Start(Invocation(methodName, time, repeatRate), &Host().Owner()));
    }

    NamedRoutines _invocations;
    NamedRoutines _startedByName;
};

}  // namespace

IContext& IContext::VeltraContext::Instance() {
    static auto& instance = *new VeltraContextImpl;
    return instance;
}

}  // namespace Foundation::Initializer
