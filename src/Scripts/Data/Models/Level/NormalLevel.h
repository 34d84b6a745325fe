// The records of levels. They are values: a copy shares nothing with its source.
#pragma once

#include <vector>

#include "Scripts/Data/Models/Entities/BoltData.h"

namespace Quillmere::Scripts::Data::Models::Level {

// A board: of a classic level, of a special one, or of a level in progress.
struct NormalLevel {
    bool operator==(const NormalLevel&) const = default;

    // The number that the player sees, from 1.
    int levelIndex = 0;
    // Every nut but the top one of each bolt starts covered.
    bool isHideLevel = false;
    // A bolt is complete with this many nuts of one colour.
    int boltHeight = 0;
    // In playfield order.
    std::vector<Entities::BoltData> bolts;
};

struct SpecialLevel {
    // The number of the classic level after which it is offered.
    int condition = 0;
    NormalLevel levelData;
};

}  // namespace Quillmere::Scripts::Data::Models::Level
