// Finds boards that fit the plan. The same calls in the same order give the same boards on every machine.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "Scripts/Data/Models/Level/NormalLevel.h"
#include "levels/Dice.h"
#include "levels/Plan.h"

namespace Levels {

using Quillmere::Scripts::Data::Models::Level::NormalLevel;

// The most boards that the hint search may expand to solve a level from its start: a few milliseconds' worth.
inline constexpr int MostExpansions = 2000;

// Equal for boards that differ only in bolt order and colour names, and very seldom for others.
std::uint64_t Fingerprint(const NormalLevel& level);

class Generator {
public:
    struct Made {
        NormalLevel level;
        int stuck = 0;
    };

    // Each is solvable, has no complete bolt and is unlike all that this generator made before. Throws when a recipe
    // yields no such board.
    Made Classic(int number);
    Made Special(int number);

private:
    Made Make(int number, const Recipe& recipe, std::uint32_t seed);
    Made DealUntilFit(const Recipe& recipe, Dice& dice) const;

    std::unordered_set<std::uint64_t> _used;
};

}  // namespace Levels
