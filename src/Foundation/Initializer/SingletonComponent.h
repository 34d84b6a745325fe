// The base of a component that exists once and is found or made on first use. Main thread only.
#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Foundation::Initializer {

// T is the derived class. If it overrides Awake it must call this one.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // One that has to be made gets an object of its own, kept across scenes.
    static T& Instance() {
        if (!Exists()) Recorded() = Engine::GameObject::FindOfType<T>();
        if (!Exists()) {
            auto& host = Engine::GameObject::Create({});
            host.KeepAcrossScenes();
            SingletonComponent& made = host.AddComponent<T>();
            host.name = made.ObjectName();
            Recorded() = static_cast<T*>(&made);
        }
        return *Recorded();
    }

    static bool Exists() { return static_cast<bool>(Recorded()); }

    static void DestroySingleton() {
        if (Exists()) Recorded()->Owner().DestroyImmediate();
    }

protected:
    virtual std::string ObjectName() const = 0;

    // The first one wins, and a later one removes its own object.
    void Awake() override {
        if (Exists() && Recorded().Get() != this) {
            Owner().DestroyImmediate();
        } else {
            Recorded() = static_cast<T*>(this);
        }
    }

private:
    static Engine::Ref<T>& Recorded() {
        static auto& instance = *new Engine::Ref<T>;
        return instance;
    }
};

}  // namespace Foundation::Initializer
