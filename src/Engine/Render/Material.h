// How a renderer's colours are treated. A shared asset, swapped by pointer; none means the plain look.
// "materials/Grey" and "materials/Additive" ship with the engine.
#pragma once

#include <memory>

#include "Engine/Assets/Assets.h"

namespace Engine {

struct Material {
    void Read(Field fields);

    // Multiplies the colour, after any greying.
    Color color;
    // From 0, own colours, to 1, their brightness alone.
    float grey = 0;
    // From 0, covering what is behind, to 1, only adding light to it.
    float additive = 0;
    // Meshes only: from 0, lit, to 1, shining in its own colour.
    float emission = 0;
    // Meshes only: the strength of highlights.
    float gloss = 0;
};

}  // namespace Engine
