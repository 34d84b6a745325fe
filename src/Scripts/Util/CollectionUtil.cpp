/*
 * Seeds and advances a generator whose state is a table of 55 numbers and two indexes into it. The
 * constructor spreads the seed over the table and mixes it four times; each Next() then overwrites
 * one entry with its difference from another and returns it. The order of these steps and the
 * integer widths decide the sequence.
 */
#include "Scripts/Util/CollectionUtil.h"

#include <cstdlib>
#include <limits>

namespace Quillmere::Scripts::Util {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr int Lag = 55;

// Large seeds make the subtraction wrap around, and the sequence depends on that.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined, so the wrapping is done on unsigned numbers.
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart, so abs() would overflow. A seed and its
    // negative give the same sequence.
    std::int32_t previous = 161803398 - (seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    _state[Lag] = previous;
    for (int i = 1; i < Lag; ++i) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on hit each of 1 to 54 once;
        // entry 55 is already set.
        const int place = 21 * i % Lag;
        _state[place] = current;
        current = Subtract(previous, current);
        previous = _state[place];
    }
    for (int round = 0; round < 4; ++round) {
        // Works in place, so later entries already use mixed ones.
        for (int i = 1; i <= Lag; ++i) _state[i] = Subtract(_state[i], _state[1 + (i + 30) % Lag]);
    }
}

std::int32_t SeededRandom::Next() {
    // Both indexes run from 1 to 55 and then return to 1, leaving entry 0 unused.
    _next = _next % Lag + 1;
    _ahead = _ahead % Lag + 1;
    // The cap keeps the result below Modulus and is stored too, so it affects later numbers.
    return _state[_next] = std::min(Subtract(_state[_next], _state[_ahead]), Modulus - 1);
}

int SeededRandom::Next(int bound) {
    // Next() = 1500000000 with a bound of 6 gives 0.698 * 6 = 4.19, cut to 4.
    return static_cast<int>(Next() * (1.0 / Modulus) * bound);
}

}  // namespace Quillmere::Scripts::Util
