// What authored data can reach by name: handlers for clicks, animation events and signals, and properties for clips.
//
//     void Lamp::Expose(Bindings& bindings) {
//         bindings.Handler("Toggle", {this, &Lamp::Toggle});
//         bindings.Property("power", power);
//     }
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Math.h"

namespace Engine {

class GameObject;

// Up to four numbers of a component. Whoever keeps one must not use it once `owner` is gone.
struct AnimatedProperty {
    Ref<Object> owner;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

class Bindings {
public:
    // All that an object's components expose, and the object's own "position", "rotation" (Euler degrees), "scale"
    // and "active". Of two properties with one name the first holds; handlers with one name all run.
    static Bindings Of(GameObject& object);

    void Handler(std::string name, Action handler);
    void IntHandler(std::string name, Delegate<int> handler);

    // A flag is 0 or 1, and is set by any value from 0.5 up.
    void Property(std::string name, bool& value);
    void Property(std::string name, float& value);
    void Property(std::string name, Vec2& value);
    void Property(std::string name, Vec3& value);
    void Property(std::string name, Color& value);
    void Property(std::string name, std::function<Vec4()> get, std::function<void(Vec4)> set);

    // Empty, or null, when nothing has that name.
    Delegate<int> FindHandler(std::string_view name) const;
    const AnimatedProperty* FindProperty(std::string_view name) const;

private:
    Ref<Object> _exposing;
    std::map<std::string, Delegate<int>, std::less<>> _handlers;
    std::map<std::string, AnimatedProperty, std::less<>> _properties;
};

}  // namespace Engine
