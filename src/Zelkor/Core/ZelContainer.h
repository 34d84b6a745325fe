// A registry of objects by type. It is filled on the main thread; after that any thread may look things up.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Zelkor::Core {

class ZelContainer {
public:
    // What is held under T, or null.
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

    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

}  // namespace Zelkor::Core
