#include "Engine/Core/Random.h"

#include <mutex>
#include <random>

#include <fmt/format.h>

namespace Engine::Random {
namespace {

std::mutex mutex;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

std::uint64_t Next() {
    const std::lock_guard lock(mutex);
    return Generator()();
}

}  // namespace

void Seed(std::uint64_t seed) {
    const std::lock_guard lock(mutex);
    Generator().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Range(float a, float b) {
    return a + (b - a) * Value();
}

float Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

std::string Guid() {
    const std::uint64_t high = Next(), low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Engine::Random
