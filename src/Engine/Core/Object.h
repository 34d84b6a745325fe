// Things that can be destroyed while others still refer to them, and the weak handle that makes this safe.
// Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Core/Cancellation.h"

namespace Engine {

// Base of scene objects and components. Always owned by a shared_ptr, so that an object's memory can outlast its
// destruction for as long as a callback or a coroutine still runs on it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Never reused within a process.
    std::uint64_t Id() const { return _id; }
    bool IsDestroyed() const { return _destroyed; }
    // Cancelled when this object is destroyed. Hand it to the waits of a flow that should end with the object.
    CancellationToken DestroyToken();

protected:
    Object();
    void MarkDestroyed();

private:
    std::uint64_t _id;
    bool _destroyed = false;
    std::optional<CancellationSource> _lifetime;
};

struct MissingReference : std::logic_error {
    MissingReference() : std::logic_error("The object is missing or has been destroyed.") {}
};

// A weak handle: tests false once the object is destroyed, and throws MissingReference when dereferenced then.
// T may be incomplete where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _pointer(object) {
        if (object) _object = object->weak_from_this();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null when it is gone. The pointer is good until the end of the frame.
    T* Get() const {
        const auto object = _object.lock();
        return object && !object->IsDestroyed() ? _pointer : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (T* object = Get()) return object;
        throw MissingReference();
    }
    T& operator*() const { return *operator->(); }

    // All handles to destroyed objects equal null, and so each other.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    std::weak_ptr<const Object> _object;
    T* _pointer = nullptr;
};

}  // namespace Engine
