/*
 * Keeps the tree of objects and their active flags, and takes objects out of it again. An object
 * is owned by its parent's child list or by the list of roots, and Siblings picks between them by
 * _parent, so the order in which links and lists change matters. Activation first updates the
 * flags of the whole subtree and then refreshes the components. Destruction likewise runs the
 * hooks on an intact subtree before Dismantle takes it apart. Hooks may change the tree, so the
 * loops that call them work on copies.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>

#include <cxxabi.h>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Lifecycle.h"

namespace Engine {
namespace {

// An inactive object hides its whole subtree. If the name fits but the rest of the path leads
// nowhere, the search goes on below this object, so a second "A" deeper down can still match
// "A/B".
GameObject* FindActive(GameObject& object, std::string_view name, std::string_view rest) {
    if (!object.IsActive()) return nullptr;
    if (object.name == name) {
        if (GameObject* found = object.FindChild(rest); found && found->IsActive()) return found;
    }
    for (const auto& child : object.Children()) {
        if (GameObject* found = FindActive(*child, name, rest)) return found;
    }
    return nullptr;
}

// Takes the first step off a path.
std::string_view PopStep(std::string_view& path) {
    // "A/B/C" gives "A" and leaves "B/C". The last step has no slash after it, so the min below
    // keeps the cut within the path.
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent && parent->IsDestroyed()) throw MissingReference();
    // The constructor is private, which rules out make_shared.
    const std::shared_ptr<GameObject> object(new GameObject);
    object->name = std::move(name);
    if (parent) {
        object->_parent = parent;
        object->transform._parent = &parent->transform;
        object->layer = parent->layer;
        object->_active = parent->_active;
    }
    // Needs _parent to be set, as that decides the list. The list then owns the object, and the
    // returned reference outlasts the local pointer.
    object->Siblings().push_back(object);
    return *object;
}

std::span<const std::shared_ptr<GameObject>> GameObject::Roots() {
    return Lifecycle::Instance().roots;
}

GameObject* GameObject::Find(std::string_view path) {
    const std::string_view name = PopStep(path);
    for (const auto& root : Roots()) {
        if (root->hidden) continue;
        if (GameObject* found = FindActive(*root, name, path)) return found;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (IsDestroyed() || std::exchange(_activeSelf, active) == active) return;
    RefreshActive();
}

// Every flag is right before the first hook runs.
void GameObject::RefreshActive() {
    std::vector<std::shared_ptr<Component>> affected;
    MarkActive(affected);
    // The shared pointers keep the components alive should a hook remove one. Refresh reads the
    // flags anew, so a change made by an earlier hook is taken into account.
    for (const auto& component : affected) component->Refresh();
}

void GameObject::MarkActive(std::vector<std::shared_ptr<Component>>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Below an object whose flag stays the same nothing can change, so the walk stops here.
    if (std::exchange(_active, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children) child->MarkActive(affected);
}

void GameObject::KeepAcrossScenes() {
    // SetParent clears _persistent when it moves the object, so the flag is set afterwards.
    SetParent(nullptr);
    _persistent = true;
}

void GameObject::Destroy() {
    Lifecycle::Instance().AtEndOfFrame({this, &GameObject::DestroyImmediate});
}

void GameObject::DestroyImmediate() {
    if (_dying) return;
    RunDestroyHooks();
    Dismantle();
}

void GameObject::RunDestroyHooks() {
    if (std::exchange(_dying, true)) return;
    for (const auto& component : std::vector(_components)) component->RunDestroyHooks();
    for (const auto& child : std::vector(_children)) {
        // A hook may have moved the child to another parent, in which case it survives.
        if (child->_parent == this) child->RunDestroyHooks();
    }
}

// Takes the subtree out of the scene. A hook may have added to it, so whatever has not had its hooks gets them now.
void GameObject::Dismantle() {
    RunDestroyHooks();
    while (!_children.empty()) _children.back()->Dismantle();
    // A hook run just above may have destroyed an ancestor, and that has then dismantled this
    // object already.
    if (IsDestroyed()) return;

    Lifecycle& lifecycle = Lifecycle::Instance();
    lifecycle.Bury(Shared());
    // Has to come before _parent is cleared, or the object would be looked for among the roots.
    std::erase(Siblings(), Shared());
    _parent = nullptr;
    transform._parent = nullptr;
    _active = false;
    MarkDestroyed();
    for (const auto& component : std::exchange(_components, {})) {
        lifecycle.Bury(component);
        // Does nothing for components that had their hooks, but catches one that a hook attached
        // after the list was copied.
        component->RunDestroyHooks();
        component->MarkDestroyed();
    }
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (IsDestroyed() || (parent && parent->IsDestroyed())) throw MissingReference();
    if (parent == _parent) return;
    // The walk begins at the new parent itself, so making an object its own parent is refused as
    // well.
    for (const GameObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(name + " cannot become its own descendant.");
    }

    // Read before the links change, since the world pose depends on the ancestors.
    const Vec3 position = transform.Position(), scale = transform.WorldScale();
    const Quat rotation = transform.Rotation();
    // Keeps the object alive between leaving one list and joining the other.
    const auto self = Shared();
    std::erase(Siblings(), self);
    _parent = parent;
    _persistent = false;
    transform._parent = parent ? &parent->transform : nullptr;
    Siblings().push_back(self);

    if (keep == Keep::WorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vec3 above = parent ? parent->transform.WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a parent of scale 2 becomes a local 3. Where the parent's
            // scale is 0 no local value could restore it, so the old one stays.
            if (above[axis] != 0) transform.localScale[axis] = scale[axis] / above[axis];
        }
    }

    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        // The list was made beforehand, and an earlier hook may have destroyed a component that is
        // still on it.
        if (component->_awake && !component->_dying) LogExceptions([&] { component->OnParentChanged(); });
    }
    // The new parent may be active where the old one was not, or the reverse.
    if (!IsDestroyed()) RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view path) {
    GameObject* object = this;
    while (object && !path.empty()) {
        const std::string_view step = PopStep(path);
        if (step == "..") {
            object = object->_parent;
        } else if (step != ".") {
            // Of several children with one name, the first in sibling order is found.
            const auto child =
                std::ranges::find(object->_children, step, [](const auto& c) { return std::string_view(c->name); });
            object = child == object->_children.end() ? nullptr : child->get();
        }
    }
    return object;
}

GameObject& GameObject::Child(std::string_view path) {
    if (GameObject* child = FindChild(path)) return *child;
    throw std::runtime_error(fmt::format("{} has no child \"{}\".", FullPath(), path));
}

std::string GameObject::FullPath() const {
    return _parent ? _parent->FullPath() + '/' + name : name;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    const auto self = Shared();
    std::erase(siblings, self);
    // Clamped to the size without this object, so the index is its final place: moving A to 1 in
    // A, B, C gives B, A, C, and 3 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool GameObject::SendMessage(std::string_view name, int argument) {
    // Builds the bindings of the whole object for each call, so keep the delegate from FindHandler
    // for frequent use.
    const Delegate<int> handler = Bindings::Of(*this).FindHandler(name);
    handler(argument);
    return static_cast<bool>(handler);
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
    // The demangled name comes from malloc, hence free. If demangling fails the pointer is null
    // and the raw name is shown.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::runtime_error(fmt::format("{} has no {}.", FullPath(), readable ? readable.get() : type.name()));
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw MissingReference();
    // Refresh reads the owner's flags and may run Awake at once, so the owner and the list entry
    // must be in place first.
    component->_owner = Shared();
    _components.push_back(component);
    component->Refresh();
}

std::shared_ptr<GameObject> GameObject::Shared() {
    return std::static_pointer_cast<GameObject>(shared_from_this());
}

std::vector<std::shared_ptr<GameObject>>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Lifecycle::Instance().roots;
}

}  // namespace Engine
