// A callback that can be compared, so that it can be found again in a list, and that knows when its owner is gone.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>

#include "Engine/Core/Object.h"

namespace Engine {

// Two delegates are equal when they bind the same method to the same object, name the same free function, or are
// copies of one another.
//
// A delegate with an owner that is held by a shared_ptr (an Object, or any enable_shared_from_this) holds it weakly:
// it keeps the owner's memory for the length of a call, and does nothing once the owner is destroyed. Any other owner
// must outlive the delegate's use.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <std::invocable<Args...> F>
        requires(!std::same_as<F, Delegate>)
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
        if (std::function<void(Args...)> wrapped = std::move(function)) {
            _function = std::make_shared<const std::function<void(Args...)>>(std::move(wrapped));
        }
        if constexpr (!std::is_pointer_v<F>) _target = _function.get();
    }

    // {this, &Panel::OnClose}. What the method returns is dropped, so it may be a coroutine.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...>
    Delegate(T* owner, Method method)
        : Delegate(owner, [owner, method](Args... args) { std::invoke(method, owner, std::forward<Args>(args)...); }) {
        _target = owner;
        Identify(method);
    }

    // {this, [this] { ... }}: a lambda that ends with its owner.
    template <class T, std::invocable<Args...> F>
        requires(!std::is_member_function_pointer_v<F>)
    Delegate(T* owner, F function) : Delegate(std::move(function)) {
        if constexpr (requires { owner->weak_from_this(); }) {
            _owner = owner->weak_from_this();
            _owned = !_owner.expired();
        }
        if constexpr (std::derived_from<T, Object>) _object = owner;
    }

    explicit operator bool() const { return _function != nullptr; }
    bool IsOrphaned() const { return _owned && (_owner.expired() || (_object && _object->IsDestroyed())); }

    // An empty delegate does nothing. The callback may reassign or destroy the delegate it is called through.
    void operator()(Args... args) const {
        const auto owner = _owner.lock();
        if (!_function || IsOrphaned()) return;
        const auto function = _function;
        (*function)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const { return _target == other._target && _code == other._code; }

private:
    template <class Code>
    void Identify(Code code) {
        static_assert(sizeof code <= sizeof _code);
        std::memcpy(_code.data(), &code, sizeof code);
    }

    std::shared_ptr<const std::function<void(Args...)>> _function;
    const void* _target = nullptr;
    std::array<std::uintptr_t, 2> _code{};
    std::weak_ptr<const void> _owner;
    const Object* _object = nullptr;
    bool _owned = false;
};

using Action = Delegate<>;

}  // namespace Engine
