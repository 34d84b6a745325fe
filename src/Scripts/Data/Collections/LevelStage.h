// A classic level in progress, kept in memory while the player visits the home screen.
#pragma once

#include <vector>

#include "Scripts/Data/Models/Level/NormalLevel.h"

namespace Quillmere::Scripts::Data::Collections {

// Bolts are given by their index in the playfield's list.
struct LevelStage {
    struct Action {
        int from;
        int to;
        int count;
    };

    struct NutStates {
        int bolt;
        // For each nut, from the bottom up.
        std::vector<bool> covered;
    };

    // The board as it stands, every bolt at its full capacity.
    Models::Level::NormalLevel stagedLevelData;
    // The undo history, oldest first.
    std::vector<Action> stagedActionIndexs;
    std::vector<NutStates> stagedNutStates;
};

}  // namespace Quillmere::Scripts::Data::Collections
