// A shuffle that gives the same order for a seed on every run and device. Any thread.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ranges>

namespace Quillmere::Scripts::Util {

// Knuth's subtractive generator. Generated levels depend on its exact sequence.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // From 0 up to but not including INT32_MAX.
    std::int32_t Next();
    // From 0 up to but not including `bound`.
    int Next(int bound);

private:
    std::array<std::int32_t, 56> _state{};  // Counted from 1.
    int _next = 0;
    int _ahead = 21;
};

namespace CollectionUtil {

template <std::ranges::random_access_range List>
void Shuffle(List& list, std::int32_t seed) {
    SeededRandom random(seed);
    const auto first = std::ranges::begin(list);
    for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::iter_swap(first + random.Next(count), first + (count - 1));
    }
}

}  // namespace CollectionUtil
}  // namespace Quillmere::Scripts::Util
