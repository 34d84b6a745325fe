// Main thread only.
#pragma once

#include "Engine/Core/Log.h"
#include "Scripts/Prelude.h"
#include "Zelkor/Core/TypeName.h"

namespace Quillmere::Scripts {

// Base of a component of which there is one, kept across scenes. A second one destroys its own object.
template <class T>
class SceneSingleton : public Component {
public:
    // Whether Instance had to make one.
    static inline bool isTemporaryInstance = false;

    static T& Instance() {
        if (!Known()) Known() = GameObject::FindOfType<T>();
        if (!Known()) {
            Engine::Log::Warning("No instance of " + Name() + ", a temporary one is created.");
            isTemporaryInstance = true;
            GameObject::Create("Temp Instance of " + Name()).template AddComponent<T>();
        }
        if (!Known()) Engine::Log::Error("Problem during the creation of " + Name());
        static_cast<SceneSingleton&>(*Known()).InitOnce();
        return *Known();
    }

protected:
    // Once in the life of the process.
    virtual void Init() {}

    void Awake() override {
        if (Known() && Known().Get() != this) {
            Engine::Log::Error("Another instance of " + Name() + " is already exist! Destroying self...");
            return Owner().DestroyImmediate();
        }
        Known() = static_cast<T*>(this);
        if (!_isInitialized) Owner().KeepAcrossScenes();
        InitOnce();
    }

    void OnApplicationQuit() override { Known() = nullptr; }

private:
    static Ref<T>& Known() {
        static Ref<T> instance;
        return instance;
    }
    static std::string Name() { return Zelkor::Core::ShortName(typeid(T)); }

    void InitOnce() {
        if (!std::exchange(_isInitialized, true)) Init();
    }

    static inline bool _isInitialized = false;
};

}  // namespace Quillmere::Scripts
