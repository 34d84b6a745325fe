#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

// A map with keys of any readable type, authored as two lists: {"keyData": [...], "valueData": [...]}.
template <class Key, class Value>
struct VeltraSerializedDictionary : std::unordered_map<Key, Value> {
    void Read(Field fields) {
        fields("keyData", keyData);
        fields("valueData", valueData);
        OnAfterDeserialize();
    }

    // Fills the lists from the map.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // Fills the map from the lists, as far as both go. Of two equal keys the later holds.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }

    std::vector<Key> keyData;
    std::vector<Value> valueData;
};

}  // namespace Quillmere::Scripts
