// Seeded chance that gives the same numbers with every compiler, which the standard distributions do not.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace Levels {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    // From 0 up to but not including `bound`.
    int Below(std::size_t bound) { return static_cast<int>(std::uint64_t{_engine()} * bound >> 32); }
    bool Percent(int chance) { return Below(100) < chance; }

    void Shuffle(auto& items) {
        for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace Levels
