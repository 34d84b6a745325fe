/*
 * Turns a level into the search's board and answers questions about whole boards, such as their
 * hash, their score and whether they are solved. The hash sorts the bottles, so boards that differ
 * only in bolt order share one. BoardComplexity adds up scores already stored in the bottles, so
 * these must be fresh, as SolverState::CalcComplexity makes them. GetMaxCountColor proposes a
 * colour that the search then tries to gather in an empty bottle.
 */
#include "Scripts/Logic/GameMain/Solver/SolverState.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>

#include "Scripts/Data/Models/Entities/NutColorExtension.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

constexpr int ColorCount = 'm' - 'a' + 1;

// Counts by colour. Ties go to the earlier place, and a new colour takes the place that was freed last.
class Tally {
public:
    // A colour's first bottle counts 1, whatever its run.
    void Add(char color, int run) {
        if (Place* place = Find(color)) {
            place->count += run;
        } else {
            _places[_freeCount > 0 ? _free[--_freeCount] : _used++] = {color, 1};
        }
    }

    void Remove(char color) {
        if (Place* place = Find(color)) {
            *place = {};
            _free[_freeCount++] = static_cast<int>(place - _places.data());
        }
    }

    char Leader() const {
        const Place& best = *std::ranges::max_element(_places, {}, &Place::count);
        // A colour on top of just one counted bottle has a count of 1 and does not lead, however
        // long its run.
        return best.count > 1 ? best.color : NoColor;
    }

private:
    struct Place {
        char color = NoColor;
        int count = 0;
    };

    Place* Find(char color) {
        const auto place = std::ranges::find(_places, color, &Place::color);
        return place == _places.end() ? nullptr : &*place;
    }

    std::array<Place, ColorCount> _places{};
    std::array<int, ColorCount> _free{};
    int _used = 0;
    int _freeCount = 0;
};

}  // namespace

SolverState SolverState::Of(const Data::Models::Level::NormalLevel& level) {
    using namespace Data::Models::Entities;
    SolverState state;
    for (const BoltData& bolt : level.bolts) {
        std::string slots;
        for (const NutData& nut : bolt.nuts) {
            if (!nut.IsFree()) slots += NutColorExtension::ToChar(nut.color);
        }
        // Free entries were dropped above and are made up for at the top, so the constructor meets
        // no gap: a, free, b, free becomes "ab**".
        slots.resize(bolt.nuts.size(), FreeSlot);
        state.bottles.emplace_back(slots, level.boltHeight);
    }
    return state;
}

std::string SolverState::CalcHash() const {
    // CompareTo's order, made total by comparing whole texts: CompareTo itself cannot be handed to a sort.
    std::vector<std::pair<int, std::string>> sorted;
    for (const auto& bottle : bottles) sorted.emplace_back(bottle.GetZeroCount(), bottle.ToHashString());
    std::ranges::sort(sorted, std::greater());

    // The separator tells "c" and "bbaa" from "cbba" and "a".
    std::string hash;
    for (const auto& [free, text] : sorted) hash.append(hash.empty() ? "" : ",").append(text);
    return hash;
}

int SolverState::CalcComplexity(char moved) {
    for (auto& bottle : bottles) bottle.CalcComplexity();
    return BoardComplexity(bottles, moved);
}

int BoardComplexity(Bottles bottles, char moved) {
    int total = 0;
    for (const auto& bottle : bottles) {
        total += bottle.Complexity();
        // Sorted bottles ahead of the first unsorted one get no adjustment, so a finished board
        // stays at 0, as Search::Run requires of a solution. Otherwise a full bottle of the moved
        // colour would take it to -1.
        if (total == 0 || bottle.NowCapacity() < 2) continue;
        const bool first = bottle.Slot(0) == moved;
        const bool second = bottle.Slot(1) == moved;
        // "ab**" scores 12 by itself: with 'a' as the moved colour it adds 15 in all, with 'b' 14.
        total += first && second ? -1 : 3 * first + 2 * second;
    }
    return total;
}

bool IsSolved(Bottles bottles) {
    return std::ranges::all_of(bottles, [](const auto& bottle) { return bottle.IsEmpty() || bottle.IsDone(); });
}

int HaveZeroBottle(Bottles bottles) {
    return static_cast<int>(std::ranges::count_if(bottles, &SolverBottleData::IsEmpty));
}

int GetFirstBottleIndex(Bottles bottles, char color) {
    const auto found = std::ranges::find(bottles, color, &SolverBottleData::GetColorToUp);
    // 0 also stands for not found, so a caller must know that the colour is there or check the
    // move, as TryMove does through CanMove.
    return found == bottles.end() ? 0 : static_cast<int>(found - bottles.begin());
}

int GetZeroBottleIndex(Bottles bottles) {
    return GetFirstBottleIndex(bottles, FreeSlot);
}

char GetMaxCountColor(Bottles bottles) {
    Tally tally;
    std::bitset<ColorCount> excluded;
    for (const auto& bottle : bottles) {
        // FreeSlot has no bit in `excluded`, so an empty bottle must not get further.
        if (bottle.IsEmpty()) continue;
        const char color = bottle.GetColorToUp();
        // A bottle of one colour takes that colour out of the count, whether its other bottles
        // came before or come after.
        if (bottle.IsAllSame()) {
            excluded.set(color - 'a');
            tally.Remove(color);
        } else if (!excluded.test(color - 'a')) {
            tally.Add(color, bottle.GetUpSameCount());
        }
    }
    return tally.Leader();
}

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
