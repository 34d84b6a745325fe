// A bolt as the hint search sees it: a small value, copied freely. Any thread.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere::Scripts::Logic::GameMain::Solver {

// A slot is a letter from 'a' to 'm' for a nut, or this.
inline constexpr char FreeSlot = '*';
// Stands where a colour is wanted and there is none. Equal to no slot.
inline constexpr char NoColor = '\0';

class SolverBottleData {
public:
    static constexpr int MaxCapacity = 15;

    struct Run {
        int count;
        char color;
    };

    // `slots` go from the bottom up; `doneCapacity` is the level's bolt height. Throws std::invalid_argument for an
    // unknown letter, a nut above a free slot or a capacity outside 1 to MaxCapacity.
    SolverBottleData(std::string_view slots, int doneCapacity);

    int NowCapacity() const { return _nowCapacity; }
    int DoneCapacity() const { return _doneCapacity; }
    // The last result of CalcComplexity.
    int Complexity() const { return _complexity; }

    char Slot(int index) const { return Code(index) ? static_cast<char>('a' - 1 + Code(index)) : FreeSlot; }
    int NutCount() const { return (std::bit_width(_nuts) + 3) / 4; }
    int GetZeroCount() const { return _nowCapacity - NutCount(); }
    bool IsEmpty() const { return _nuts == 0; }
    bool IsFull() const { return GetZeroCount() == 0; }
    // True for an empty bottle too.
    bool IsAllSame() const { return GetUpSameCount() == NutCount(); }
    // Of the level's height and full of one colour.
    bool IsDone() const { return _nowCapacity == _doneCapacity && GetUpSameCount() == _nowCapacity; }
    // FreeSlot for an empty bottle.
    char GetColorToUp() const { return IsEmpty() ? FreeSlot : Slot(NutCount() - 1); }
    // The length of the top run.
    int GetUpSameCount() const;

    // As much of the top run as `to` takes; nothing when the rules forbid the move.
    std::optional<Run> CanMove(const SolverBottleData& to) const;
    void Transition(SolverBottleData& to, Run run);
    // Frees the top slot, if there is a nut.
    void SetColorToUp_Clear();
    // Fills the lowest free slot, if there is one.
    void SetColorToUp_Add(char color);

    // How far the bottle is from sorted: 0 exactly when it is empty or full of one colour.
    int CalcComplexity();

    // The canonical order, negative when this bottle comes first: more free slots, then the greater text. Never 0.
    int CompareTo(const SolverBottleData& other) const;
    // Whether this text is the greater at the first slot that differs, over the slots that both bottles have.
    bool CompareByDataMax(const SolverBottleData& other) const;
    // Equal exactly for bottles with the same slots.
    std::uint64_t Key() const { return _nuts << 4 | _nowCapacity; }
    bool operator==(const SolverBottleData& other) const { return Key() == other.Key(); }

    // "aab*"
    std::string ToHashString() const;
    // "a,a,b,*,16|", for logs.
    std::string ToString() const;

private:
    int Code(int index) const { return static_cast<int>(_nuts >> 4 * index & 0xF); }

    // Four bits a slot, the bottom one lowest: the colour's number, or 0 when free.
    std::uint64_t _nuts = 0;
    int _complexity = 0;
    std::uint8_t _nowCapacity;
    std::uint8_t _doneCapacity;
};

}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
