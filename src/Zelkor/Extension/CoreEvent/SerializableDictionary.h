#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace Zelkor::Extension::CoreEvent {

// A map that is stored as two lists, pairwise. A key that is read without a value gets the default one.
template <class Key, class Value>
struct SerializableDictionary : Engine::OrderedMap<Key, Value> {
    void Fields(auto& field) {
        const Lists current = ToLists();
        Lists lists = current;
        field("keys", lists.keys);
        field("values", lists.values);
        if (lists == current) return;

        this->Clear();
        lists.values.resize(lists.keys.size());
        for (std::size_t i = 0; i < lists.keys.size(); ++i) this->Set(lists.keys[i], lists.values[i]);
    }

private:
    struct Lists {
        bool operator==(const Lists&) const = default;

        std::vector<Key> keys;
        std::vector<Value> values;
    };

    Lists ToLists() const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keys.push_back(key);
            lists.values.push_back(value);
        }
        return lists;
    }
};

}  // namespace Zelkor::Extension::CoreEvent
