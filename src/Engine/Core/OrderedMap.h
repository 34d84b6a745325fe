#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace Engine {

// A map that iterates in the order of insertion. Assigning to a key keeps its place, and an entry keeps its address
// until it is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap other) {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    // Null when absent.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    bool Contains(const auto& key) const { return _index.contains(key); }

    // False, changing nothing, when the key is taken.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    Value& Set(const Key& key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        return Append(key, std::move(value));
    }
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : Append(key, Value{});
    }

    bool Erase(const auto& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }
    void Clear() {
        _index.clear();
        _entries.clear();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    Value& Append(const Key& key, Value value) {
        const auto entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> _entries;
    std::map<Key, typename std::list<value_type>::iterator, std::less<>> _index;
};

}  // namespace Engine
