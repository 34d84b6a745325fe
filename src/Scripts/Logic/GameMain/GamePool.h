// A base for a pool of one kind of object. The level's own pools are in GamePoolCollection. Main thread only.
#pragma once

#include <optional>

#include "Engine/Scene/ObjectPool.h"

namespace Quillmere::Scripts::Logic {

template <class T>
class GamePool {
public:
    virtual ~GamePool() = default;

    // Takes the callbacks as they are now.
    void Init() {
        _pool.emplace(typename Engine::ObjectPool<T>::Options{.create = [this]() -> T& { return Create(); },
                                                              .onTake = OnGet,
                                                              .onReturn = OnRelease,
                                                              .onDestroy = OnDestroy});
    }
    bool IsInitialized() const { return _pool.has_value(); }

    virtual T& Get() = 0;
    virtual void Release(T& object) = 0;
    virtual void Destroy(T& object) = 0;

protected:
    virtual T& Create() = 0;
    // Throws before Init.
    Engine::ObjectPool<T>& Pool() { return _pool.value(); }

    std::function<void(T&)> OnGet, OnRelease, OnDestroy;

private:
    std::optional<Engine::ObjectPool<T>> _pool;
};

}  // namespace Quillmere::Scripts::Logic
