// The records that boards are made of. They are values: a copy shares nothing with its source.
#pragma once

#include <vector>

#include "Scripts/Data/Models/NutColor.h"

namespace Quillmere::Scripts::Data::Models::Entities {

// One slot of a bolt.
struct NutData {
    bool IsFree() const { return color == NutColor::Empty; }
    bool operator==(const NutData&) const = default;

    NutColor color = NutColor::Empty;
};

struct BoltData {
    // The capacity, not the number of nuts.
    int Size() const { return static_cast<int>(nuts.size()); }
    // Without slots, rather than without nuts.
    bool IsEmpty() const { return nuts.empty(); }
    bool operator==(const BoltData&) const = default;

    // Every slot, from the bottom up.
    std::vector<NutData> nuts;
};

}  // namespace Quillmere::Scripts::Data::Models::Entities
