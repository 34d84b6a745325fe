// Internal to the scene graph: calls the components' per-frame and application hooks, and ends objects' lives.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class Lifecycle {
public:
    static Lifecycle& Instance();

    // The component has just been enabled.
    void Enlist(Component& component);
    void AtEndOfFrame(Action destroy);
    // Keeps a destroyed object's memory until the end of the frame.
    void Bury(std::shared_ptr<Object> object);

    std::vector<std::shared_ptr<GameObject>> roots;

private:
    Lifecycle();

    void RunStarts();
    void RunUpdates(bool Component::* wanted, void (Component::*hook)());
    void EndFrame();
    void Broadcast(const std::function<void(Component&)>& hook);

    std::vector<Ref<Component>> _starting;
    std::vector<std::shared_ptr<Component>> _updating;
    std::vector<Action> _doomed;
    std::vector<std::shared_ptr<Object>> _graveyard;
};

}  // namespace Engine
