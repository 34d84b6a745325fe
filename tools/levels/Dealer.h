// Random boards, which may well be unsolvable.
#pragma once

#include "Scripts/Data/Models/Level/NormalLevel.h"
#include "levels/Dice.h"
#include "levels/Plan.h"

namespace Levels {

// `pairing` is the chance, in percent, that a nut is dealt together with another of its colour, which makes a board
// easier. With 0 every arrangement is equally likely.
Quillmere::Scripts::Data::Models::Level::NormalLevel Deal(const Recipe& recipe, int pairing, Dice& dice);

}  // namespace Levels
