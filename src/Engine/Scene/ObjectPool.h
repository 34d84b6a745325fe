// Keeps objects for reuse. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T&()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        // For an object that is returned to a full pool, and for the free ones at Clear.
        std::function<void(T&)> onDestroy;
        std::size_t capacity = 10;
        std::size_t maxFree = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) { _free.reserve(_options.capacity); }

    // The object returned last, or a new one. Free objects that were destroyed meanwhile are passed over.
    T& Take() {
        T* object = nullptr;
        for (; !object && !_free.empty(); _free.pop_back()) object = _free.back().Get();
        if (!object) object = &_options.create();
        if (_options.onTake) _options.onTake(*object);
        return *object;
    }

    // Throws logic_error for an object that is already free.
    void Return(T& object) {
        if (IsFree(object)) throw std::logic_error("The object has already been returned to its pool.");
        if (_options.onReturn) _options.onReturn(object);
        if (_free.size() < _options.maxFree) {
            _free.emplace_back(object);
        } else if (_options.onDestroy) {
            _options.onDestroy(object);
        }
    }

    void Clear() {
        for (const Ref<T>& object : std::exchange(_free, {})) {
            if (object && _options.onDestroy) _options.onDestroy(*object);
        }
    }

    bool IsFree(const T& object) const {
        return std::ranges::any_of(_free, [&](const Ref<T>& free) { return free.Get() == &object; });
    }

private:
    Options _options;
    std::vector<Ref<T>> _free;
};

}  // namespace Engine
