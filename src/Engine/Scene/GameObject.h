// A node of the scene graph: a name, a pose, children and components. Main thread only.
//
// Its scene owns it. Keep a Ref to it; plain pointers and references are good only until the end of the frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Component;

// Cameras and raycasts choose objects by layer.
enum class Layer { Default, UI, VFX };
ENUM_NAMES(Layer, Default, UI, VFX)

enum class Search { ActiveOnly, IncludeInactive };
// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

class GameObject final : public Object {
public:
    // An active, empty object: the last child of `parent`, on its layer, or else a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // The objects without a parent, the persistent ones included.
    static std::span<const std::shared_ptr<GameObject>> Roots();
    // The first active object of that name, at any depth; "A/B" is the child B of such an A. Null when there is none.
    static GameObject* Find(std::string_view path);
    template <class T>
    static T* FindOfType(Search search = Search::ActiveOnly) {
        for (const auto& root : Roots()) {
            if (root->hidden) continue;
            if (T* found = root->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    std::string name;
    Transform transform;
    Layer layer = Layer::Default;
    // Find and FindOfType pass over a hidden root and all below it.
    bool hidden = false;

    bool IsActiveSelf() const { return _activeSelf; }
    // Whether it and all its ancestors are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // Makes it a root that scene loads leave alone.
    void KeepAcrossScenes();
    bool IsPersistent() const { return _persistent; }

    // At the end of the frame; until then it works as before.
    void Destroy();
    // Runs the hooks now, and every Ref tests false from here on. The memory still lasts until the end of the frame.
    void DestroyImmediate();

    GameObject* Parent() const { return _parent; }
    // Becomes the last child, or with null a root of the active scene.
    void SetParent(GameObject* parent, Keep keep = Keep::WorldPose);
    // Good until a child is added, moved or destroyed.
    std::span<const std::shared_ptr<GameObject>> Children() const { return _children; }
    // "a/b", active or not; "." is this object and ".." the parent. Null when there is none.
    GameObject* FindChild(std::string_view path);
    // Like FindChild, but throws when there is none.
    GameObject& Child(std::string_view path);
    // The names from the root down to this object, joined by "/".
    std::string FullPath() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // If the object is active, the component's Awake and OnEnable have run when this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

    // T is a component class or any interface that one implements. These give the first match, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // Like GetComponent, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = GetComponent<T>()) return *match;
        ThrowMissingComponent(typeid(T));
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }
    // This object, then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (!_active && search == Search::ActiveOnly) return nullptr;
        T* match = GetComponent<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            match = (*child)->GetComponentInChildren<T>(search);
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

    // Calls the handler `name` on each of this object's components that exposes one; false when none does.
    bool SendMessage(std::string_view name, int argument = 0);

private:
    friend class Component;
    friend class ObjectBuilder;

    GameObject() = default;

    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        if (!_active && search == Search::ActiveOnly) return;
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& child : _children) child->Collect(matches, search);
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void Attach(std::shared_ptr<Component> component);
    std::shared_ptr<GameObject> Shared();
    std::vector<std::shared_ptr<GameObject>>& Siblings() const;
    void RefreshActive();
    void MarkActive(std::vector<std::shared_ptr<Component>>& affected);
    void RunDestroyHooks();
    void Dismantle();

    GameObject* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = true;
    bool _persistent = false;
    bool _dying = false;
};

}  // namespace Engine
