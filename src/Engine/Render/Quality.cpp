/*
 * Keeps one index into Levels for the whole program, and keeps it valid.
 */
#include "Engine/Render/Quality.h"

namespace Engine::Quality {
namespace {

int current = Levels.size() - 1;

}  // namespace

int Level() {
    return current;
}

void SetLevel(int level) {
    if (level >= 0 && level < std::ssize(Levels)) current = level;
}

}  // namespace Engine::Quality
