/*
 * Packs a bolt's nuts into one integer and applies the search's rules and scoring to it with
 * shifts and masks. The nut count follows from the highest bit set, so nuts must lie without gaps
 * from the bottom: the constructor enforces this, and adding or clearing only at the top preserves
 * it. A move leaves the stored scores of both bottles as they were, so CalcComplexity must run on
 * each before Complexity is read again.
 */
#include "Scripts/Logic/GameMain/Solver/SolverBottleData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

std::uint8_t CheckedCapacity(std::ptrdiff_t capacity) {
    // Fifteen slots of four bits take 60, which leaves the four that Key needs for the capacity.
    if (capacity < 1 || capacity > SolverBottleData::MaxCapacity) {
        throw std::invalid_argument(
            fmt::format("a bolt has 1 to {} slots, not {}", SolverBottleData::MaxCapacity, capacity));
    }
    return static_cast<std::uint8_t>(capacity);
}

}  // namespace

SolverBottleData::SolverBottleData(std::string_view slots, int doneCapacity)
    : _nowCapacity(CheckedCapacity(std::ssize(slots))), _doneCapacity(CheckedCapacity(doneCapacity)) {
    // When all slots are free, the search gives npos and adding 1 wraps to 0, so the loop has
    // nothing to add. A free slot below a nut stays in the range and is refused as a letter.
    for (const char slot : slots.substr(0, slots.find_last_not_of(FreeSlot) + 1)) {
        if (slot < 'a' || slot > 'm') throw std::invalid_argument(fmt::format("\"{}\" is not a stack of nuts", slots));
        SetColorToUp_Add(slot);
    }
}

int SolverBottleData::GetUpSameCount() const {
    // An empty bottle would need a shift by 64, which is undefined.
    if (IsEmpty()) return 0;
    // With the top nut shifted to the high end, the run is the leading slots that its colour cancels.
    const std::uint64_t fromTop = _nuts << (64 - 4 * NutCount());
    // For "aab*" the digits 2, 1, 1 are compared with 2 in every place. The first cancels, and the
    // 6 leading zeros divided by 4 give a run of 1.
    return std::countl_zero(fromTop ^ (fromTop >> 60) * 0x1111'1111'1111'1111) / 4;
}

std::optional<SolverBottleData::Run> SolverBottleData::CanMove(const SolverBottleData& to) const {
    const char color = GetColorToUp();
    if (IsEmpty() || to.IsFull() || (!to.IsEmpty() && to.GetColorToUp() != color)) return std::nullopt;
    return Run{std::min(to.GetZeroCount(), GetUpSameCount()), color};
}

void SolverBottleData::Transition(SolverBottleData& to, Run run) {
    for (int i = 0; i < run.count; ++i) {
        SetColorToUp_Clear();
        to.SetColorToUp_Add(run.color);
    }
}

void SolverBottleData::SetColorToUp_Clear() {
    if (!IsEmpty()) _nuts &= ~(std::uint64_t{0xF} << 4 * (NutCount() - 1));
}

void SolverBottleData::SetColorToUp_Add(char color) {
    if (!IsFull()) _nuts |= static_cast<std::uint64_t>(color - 'a' + 1) << 4 * NutCount();
}

int SolverBottleData::CalcComplexity() {
    if (IsEmpty()) return _complexity = 0;

    // Holds the colour of each run from the bottom up. "aab*" starts at weight 3, gains 0 ^ 2 = 2
    // for the second 'a' and 1 ^ 2 = 3 for the new 'b', and ends as 2 runs times 8, or 16.
    std::array<int, MaxCapacity> runs{Code(0)};
    int runCount = 1;
    int weight = 3;
    for (int i = 1; i < NutCount(); ++i) {
        const int color = Code(i);
        bool seen = false;
        // The "^ 2" is an exclusive or, not a square. The search's bonuses are balanced against these scores.
        for (int run = 0; run < runCount; ++run) {
            if (runs[run] != color) continue;
            weight += (runCount - 1 - run) ^ 2;
            seen = true;
        }
        if (!seen) weight += runCount ^ 2;
        if (color != runs[runCount - 1]) runs[runCount++] = color;
    }
    return _complexity = IsFull() && runCount == 1 ? 0 : runCount * weight;
}

int SolverBottleData::CompareTo(const SolverBottleData& other) const {
    if (const int difference = other.GetZeroCount() - GetZeroCount()) return difference;
    // Equal bottles give 1 both ways round.
    return CompareByDataMax(other) ? -1 : 1;
}

bool SolverBottleData::CompareByDataMax(const SolverBottleData& other) const {
    for (int i = 0; i < std::min(_nowCapacity, other._nowCapacity); ++i) {
        if (Code(i) != other.Code(i)) return Code(i) > other.Code(i);
    }
    return false;
}

std::string SolverBottleData::ToHashString() const {
    std::string text;
    for (int i = 0; i < _nowCapacity; ++i) text += Slot(i);
    return text;
}

std::string SolverBottleData::ToString() const {
    return fmt::format("{},{}|", fmt::join(ToHashString(), ","), _complexity);
}

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
