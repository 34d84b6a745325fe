// A registry of objects by type. It is filled on the main thread; after that any thread may look things up.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Zelkor::Core {

class IModule;
struct TypeRegistry;

class ZelContainer {
public:
    // Says what the registration will make. Without it, it makes nothing.
    void UseRegistry(TypeRegistry registry);

    // Loads the settings, makes, publishes and starts the modules, then the extensions, and runs the launchers. Only
    // the first call does anything, even when it throws. An exception from a module's or an extension's Init is
    // dropped.
    void AutoRegister();
    bool IsInitialized() const { return _isInitialized; }

    // What is held under T, or null with a warning. Runs the registration first if it has not begun.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    // Holds `instance` under T. Throws, keeping what is there, when T is taken.
    template <class T>
    void RegisterInstance(std::type_identity_t<std::shared_ptr<T>> instance) {
        Add(typeid(T), std::move(instance));
    }

private:
    std::shared_ptr<void> Resolve(std::type_index type);
    void Add(std::type_index type, std::shared_ptr<void> instance);

    void RegisterSettings();
    void RegisterModules();
    void RegisterExtension();

    bool _isInitialized = false;
    std::shared_ptr<const TypeRegistry> _registry;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
    // The unpublished ones run too.
    std::vector<std::shared_ptr<IModule>> _modules;
};

}  // namespace Zelkor::Core
