#pragma once

#include <type_traits>

namespace Quillmere::Scripts {

// Base of a plain class with one instance, made at first use and kept for the process. T befriends this base.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "A singleton's constructor must be private.");
        static T& instance = *new T;
        return instance;
    }

protected:
    Singleton() = default;
};

}  // namespace Quillmere::Scripts
