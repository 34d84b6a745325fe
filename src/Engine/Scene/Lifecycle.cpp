/*
 * Connects components to the frame loop and the application's events. An enabled component enters
 * through Enlist, gets its Start once, and then has its update hooks called from one list that
 * serves both update phases. Destruction is put off to EndFrame, which runs the queued actions,
 * drops the components that no longer need updates, and releases the buried objects last.
 */
#include "Engine/Scene/Lifecycle.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"

namespace Engine {

Lifecycle& Lifecycle::Instance() {
    // Never deleted, because the handlers added in the constructor keep `this`.
    static auto& lifecycle = *new Lifecycle;
    return lifecycle;
}

Lifecycle::Lifecycle() {
    FrameLoop::On(Phase::Start) += [this] { RunStarts(); };
    FrameLoop::On(Phase::Update) += [this] { RunUpdates(&Component::_updates, &Component::Update); };
    FrameLoop::On(Phase::LateUpdate) += [this] { RunUpdates(&Component::_lateUpdates, &Component::LateUpdate); };
    FrameLoop::On(Phase::Destroy) += [this] { EndFrame(); };

    Application::OnFocus() += [this](bool focused) { Broadcast([&](Component& c) { c.OnApplicationFocus(focused); }); };
    Application::OnPause() += [this](bool paused) { Broadcast([&](Component& c) { c.OnApplicationPause(paused); }); };
    Application::OnQuit() += [this] { Broadcast([](Component& c) { c.OnApplicationQuit(); }); };
}

void Lifecycle::Enlist(Component& component) {
    if (!component._started) _starting.emplace_back(component);
    // A component that is disabled stays in the list until EndFrame, so `_listed` keeps one that
    // is enabled again in the same frame from being updated twice.
    if ((component._updates || component._lateUpdates) && !std::exchange(component._listed, true)) {
        _updating.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
    }
}

void Lifecycle::AtEndOfFrame(Action destroy) {
    _doomed.push_back(std::move(destroy));
}

void Lifecycle::Bury(std::shared_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

// The loops below go by index, because the hooks they call add to the lists.

void Lifecycle::RunStarts() {
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // The flag is set before the call, so a Start that throws is not tried again. One that is
        // not running is dropped unstarted, and Enlist adds it anew when it is next enabled.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            LogExceptions([&] { component->Start(); });
        }
    }
    _starting.clear();
}

void Lifecycle::RunUpdates(bool Component::* wanted, void (Component::*hook)()) {
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        Component& component = *_updating[i];
        if (component._running && component._started && component.*wanted) {
            LogExceptions([&] { (component.*hook)(); });
        }
    }
}

void Lifecycle::EndFrame() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) _doomed[i]();
    _doomed.clear();

    std::erase_if(_updating, [](const std::shared_ptr<Component>& component) {
        // Clearing the flag along with the entry is what lets a later Enlist add the component
        // again.
        component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& hook) {
    // Gathered before any hook runs, since a hook may create or destroy objects. A Ref to one
    // destroyed meanwhile tests as null.
    std::vector<Ref<Component>> listeners;
    for (const auto& root : roots) {
        for (Component* component : root->GetComponentsInChildren<Component>()) listeners.emplace_back(component);
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener && listener->_awake) LogExceptions([&] { hook(*listener); });
    }
}

}  // namespace Engine
