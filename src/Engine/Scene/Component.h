// Behaviour and data attached to a scene object. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Bindings.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

class Component : public Object {
public:
    // Good for as long as this component's memory is, also after its destruction.
    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->transform; }

    template <class T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    // Of this component alone, timed as for a GameObject.
    void Destroy();
    void DestroyImmediate();

    // The routine ends when this component is destroyed or its object is deactivated.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes the authored fields. Every object and component of the template or scene exists by then, but none is awake
    // and others may not have been read yet. The key "enabled" is read by the engine.
    virtual void Read(Field) {}
    // Names what authored data may call or animate.
    virtual void Expose(Bindings&) {}

protected:
    // An exception from a hook is logged and ends only that call.

    // Once, when the object is first active, even if this component is disabled: inside the instantiation, parents
    // before children, and for a whole scene before any Start.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    // Every frame while active and enabled, in the order of enabling. Do not call these two from an override: the
    // defaults take the component off the per-frame lists.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    // Only after an Awake. The object and its children can still be reached.
    virtual void OnDestroy() {}

    // The object or one of its ancestors has a new parent. Not called before Awake.
    virtual void OnParentChanged() {}

    // For every component that is awake on an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class Lifecycle;

    void Refresh();
    void RunDestroyHooks();

    std::shared_ptr<GameObject> _owner;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hasRoutines = false;
};

namespace Detail {
void RegisterComponent(std::string name, std::function<std::shared_ptr<Component>()> create);
GameObject& ResolveObject(const Field& field, std::string_view path);
}  // namespace Detail

// Lets templates and scenes use T under that name. Each library has one function that registers all of its own.
template <class T>
void RegisterComponent(std::string name) {
    Detail::RegisterComponent(std::move(name), [] { return std::make_shared<T>(); });
}

// A reference is written as a path from the component's own object ("." is that object, ".." its parent), or, after
// a leading "/", from the root of the template or scene. For a component it names the object that carries it.
template <class T>
void ReadField(const Field& field, Ref<T>& reference) {
    GameObject& object = Detail::ResolveObject(field, field.As<std::string>());
    if constexpr (std::same_as<T, GameObject>) {
        reference = object;
    } else {
        field.Blame([&] { reference = object.Require<T>(); });
    }
}

// A handler is written "PATH:NAME" or "PATH:NAME(3)", and is one that a component of that object exposes.
void ReadField(const Field& field, Action& handler);

}  // namespace Engine
