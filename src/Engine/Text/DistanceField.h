// Signed distance fields, from which a shape can be drawn sharply at any scale. Any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

inline constexpr int FieldOversampling = 2;

// `coverage` is an anti-aliased picture of the shape, FieldOversampling times as wide and as high as `size`. In the
// result the middle value is the shape's edge, higher ones lie inside, and the whole scale spans `range` texels.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, float range);

}  // namespace Engine
