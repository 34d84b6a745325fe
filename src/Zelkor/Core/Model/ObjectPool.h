// A pool of plain objects, for one thread at a time.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Zelkor::Core::Model {

class IRecyclable {
public:
    virtual ~IRecyclable() = default;
    // Called when the object goes back to a pool.
    virtual void Recovery() = 0;
};

template <std::derived_from<IRecyclable> T>
class ObjectPool {
public:
    // No more are made while `capacity` are in use; 0 or less sets no limit.
    ObjectPool(std::function<std::shared_ptr<T>()> createFunc, int capacity)
        : Capacity(capacity), CreateFunc(std::move(createFunc)) {}

    std::shared_ptr<T> CreateObject() const { return CreateFunc ? CreateFunc() : nullptr; }

    // The object that has been free longest, or a new one, or null.
    std::shared_ptr<T> GetObject(bool allowCreate) {
        std::shared_ptr<T> object;
        if (!FreeQueue.empty()) {
            object = std::move(FreeQueue.front());
            FreeQueue.pop_front();
        } else if (allowCreate && (Capacity <= 0 || std::ssize(UsingSet) < Capacity)) {
            object = CreateObject();
        }
        if (object) UsingSet.push_back(object);
        return object;
    }

    // Once for each time it was taken.
    void FreeObject(std::shared_ptr<T> object) {
        std::erase(UsingSet, object);
        object->Recovery();
        FreeQueue.push_back(std::move(object));
    }

    void FreeAllObject() {
        while (!UsingSet.empty()) FreeObject(UsingSet.front());
    }

    const int Capacity;
    std::function<std::shared_ptr<T>()> CreateFunc;
    std::deque<std::shared_ptr<T>> FreeQueue;
    std::vector<std::shared_ptr<T>> UsingSet;
};

}  // namespace Zelkor::Core::Model
