/*
 * Deals a random board for a recipe. The nuts are drawn and shuffled as one long row, the number
 * of nuts for each bolt is picked apart from that, and Deal then cuts the row into bolts from the
 * front. Both sides must come to height times colors times boltsPerColor, or the cutting would not
 * end with the row. Every draw comes from the one Dice, so changing their order changes the boards
 * of a seed.
 */
#include "levels/Dealer.h"

#include <algorithm>
#include <vector>

namespace Levels {
namespace {

using namespace Quillmere::Scripts;
using namespace Data::Models::Entities;

constexpr int PaletteSize = static_cast<int>(NutColor::LightGreen);

// Small boards draw from the start of the palette, where the plainest colours are.
std::vector<NutColor> PickColors(int count, Dice& dice) {
    std::vector<NutColor> colors;
    for (int i = 1; i <= std::min(count + 3, PaletteSize); ++i) colors.push_back(static_cast<NutColor>(i));
    dice.Shuffle(colors);
    colors.resize(count);
    return colors;
}

std::vector<NutData> ShuffleNuts(const Recipe& recipe, int pairing, Dice& dice) {
    struct Packet {
        NutColor color;
        int size;
    };
    std::vector<Packet> packets;
    for (const NutColor color : PickColors(recipe.colors, dice)) {
        for (int left = recipe.height * recipe.boltsPerColor; left > 0; left -= packets.back().size) {
            // The last nut of a colour has to go alone: at height 3 and 100 percent the packets
            // are 2 and 1.
            packets.push_back({color, left > 1 && dice.Percent(pairing) ? 2 : 1});
        }
    }
    dice.Shuffle(packets);

    std::vector<NutData> nuts;
    for (const auto [color, size] : packets) nuts.insert(nuts.end(), size, {color});
    return nuts;
}

// How many nuts each bolt starts with.
std::vector<int> PickFills(const Recipe& recipe, Dice& dice) {
    const int fullBolts = recipe.colors * recipe.boltsPerColor;
    std::vector<int> fills(fullBolts + recipe.spare, recipe.height);
    if (recipe.pattern != Recipe::Pattern::Scattered) {
        std::fill(fills.begin() + fullBolts, fills.end(), 0);
        return fills;
    }
    for (int free = recipe.spare * recipe.height; free > 0;) {
        int& fill = fills[dice.Below(fills.size())];
        // A bolt down to one nut is passed over, so none ends up empty. At height 4 with 6 full
        // and 2 spare bolts, 8 of the 24 removable nuts go.
        if (fill == 1) continue;
        --fill;
        --free;
    }
    return fills;
}

}  // namespace

Data::Models::Level::NormalLevel Deal(const Recipe& recipe, int pairing, Dice& dice) {
    const auto nuts = ShuffleNuts(recipe, recipe.pattern == Recipe::Pattern::Banded ? 100 : pairing, dice);
    Data::Models::Level::NormalLevel level{.isHideLevel = recipe.hide, .boltHeight = recipe.height};
    auto next = nuts.begin();
    for (const int fill : PickFills(recipe, dice)) {
        BoltData& bolt = level.bolts.emplace_back();
        bolt.nuts.assign(next, next + fill);
        bolt.nuts.resize(recipe.height);
        next += fill;
    }
    return level;
}

}  // namespace Levels
