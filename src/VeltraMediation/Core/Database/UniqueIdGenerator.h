// Numbers things from 1. Any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace VeltraMediation::Core {

class UniqueIdGenerator {
public:
    // After the largest value it starts again at 1.
    std::int64_t Generate() {
        constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
        std::int64_t current = _nextId;
        while (!_nextId.compare_exchange_weak(current, current == Largest ? 1 : current + 1)) {}
        return current;
    }

private:
    std::atomic<std::int64_t> _nextId = 1;
};

}  // namespace VeltraMediation::Core
