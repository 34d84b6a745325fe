// The one source of unseeded randomness. Any thread.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Random {

// Makes what follows reproducible. Without it the source is seeded by the system.
void Seed(std::uint64_t seed);

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
// Between the two, in either order.
float Range(float a, float b);
// From 0 up to but not including 1.
float Value();
// A version 4 UUID in lower case, with hyphens.
std::string Guid();

}  // namespace Engine::Random
