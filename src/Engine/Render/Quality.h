// How much the drawing of solids may cost. It starts at the highest level, and is not stored. Main thread only.
#pragma once

#include <array>

namespace Engine::Quality {

struct Setting {
    const char* name;
    // For each pixel. Every ES 3 implementation has 4, and may use more than are asked for.
    int samples;
};

inline constexpr std::array<Setting, 3> Levels{{{"Low", 0}, {"Medium", 2}, {"High", 4}}};

int Level();
// A level that does not exist is ignored.
void SetLevel(int level);

}  // namespace Engine::Quality
