// The course of the game: what kind of board each level has, and how hard it should be (docs/levels.md).
#pragma once

#include <string_view>

namespace Levels {

inline constexpr int ClassicCount = 2000;
// A special level follows every classic level whose number is a multiple of this.
inline constexpr int SpecialInterval = 10;
inline constexpr int SpecialCount = ClassicCount / SpecialInterval;

struct Recipe {
    enum class Pattern {
        Mixed,      // Full bolts in any order, and empty ones.
        Scattered,  // No bolt is empty: the free slots lie on top of the others.
        Banded,     // Nuts come in pairs.
    };

    // A hand-made board, in place of everything below.
    std::string_view board;

    int height = 4;
    int colors = 0;
    int boltsPerColor = 1;
    // How many bolts' worth of slots are free.
    int spare = 2;
    Pattern pattern = Pattern::Mixed;
    bool hide = false;
    // The StuckPercent to aim for.
    int stuck = 0;
};

// By level number, from 1.
Recipe PlanClassic(int number);
Recipe PlanSpecial(int number);

}  // namespace Levels
