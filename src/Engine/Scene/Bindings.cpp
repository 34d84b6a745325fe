/*
 * Collects what an object exposes into two maps by name. Of sets _exposing before it calls a
 * component's Expose, so that whatever is registered there gets that component as its owner.
 * Handlers of one name are chained into a single delegate, while a property name stays with
 * whoever took it first. The getters and setters refer straight to the component's fields, so the
 * owner has to be checked before they are used.
 */
#include "Engine/Scene/Bindings.h"

#include "Engine/Scene/Component.h"

namespace Engine {

Bindings Bindings::Of(GameObject& object) {
    Bindings bindings;
    for (const auto& component : object.Components()) {
        bindings._exposing = component.get();
        component->Expose(bindings);
    }

    // The object's own properties come last, so a component that exposes "position" takes
    // precedence over them.
    bindings._exposing = object;
    Transform& transform = object.transform;
    bindings.Property("position", transform.localPosition);
    bindings.Property("scale", transform.localScale);
    bindings.Property(
        "rotation", [&transform] { return Vec4(ToEuler(transform.localRotation), 0); },
        [&transform](Vec4 degrees) { transform.localRotation = FromEuler(degrees); });
    bindings.Property(
        "active", [&object] { return Vec4(object.IsActiveSelf()); },
        [&object](Vec4 flag) { object.SetActive(flag.x >= 0.5f); });
    return bindings;
}

void Bindings::Handler(std::string name, Action handler) {
    IntHandler(std::move(name), [handler = std::move(handler)](int) { handler(); });
}

void Bindings::IntHandler(std::string name, Delegate<int> handler) {
    Delegate<int>& all = _handlers[std::move(name)];
    // The new delegate wraps a copy of the earlier one and calls it first, so handlers run in the
    // order they were registered. The owner is tested at the time of the call, because the
    // delegate can outlive the component.
    all = [earlier = all, owner = _exposing, handler = std::move(handler)](int argument) {
        earlier(argument);
        if (owner) handler(argument);
    };
}

void Bindings::Property(std::string name, bool& value) {
    Property(std::move(name), [&value] { return Vec4(value); }, [&value](Vec4 v) { value = v.x >= 0.5f; });
}

void Bindings::Property(std::string name, float& value) {
    Property(std::move(name), [&value] { return Vec4(value); }, [&value](Vec4 v) { value = v.x; });
}

void Bindings::Property(std::string name, Vec2& value) {
    Property(std::move(name), [&value] { return Vec4(value, 0, 0); }, [&value](Vec4 v) { value = v; });
}

void Bindings::Property(std::string name, Vec3& value) {
    Property(std::move(name), [&value] { return Vec4(value, 0); }, [&value](Vec4 v) { value = v; });
}

void Bindings::Property(std::string name, Color& value) {
    Property(std::move(name), [&value] { return value.ToVec4(); }, [&value](Vec4 v) { value = Color::From(v); });
}

void Bindings::Property(std::string name, std::function<Vec4()> get, std::function<void(Vec4)> set) {
    // With a name already taken, try_emplace leaves the old entry and its owner as they are.
    _properties.try_emplace(std::move(name), AnimatedProperty{_exposing, std::move(get), std::move(set)});
}

Delegate<int> Bindings::FindHandler(std::string_view name) const {
    const auto found = _handlers.find(name);
    return found == _handlers.end() ? nullptr : found->second;
}

const AnimatedProperty* Bindings::FindProperty(std::string_view name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? nullptr : &found->second;
}

}  // namespace Engine
