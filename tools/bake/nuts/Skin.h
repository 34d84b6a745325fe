// A nut skin as it is authored in NAME.skin.json (docs/levels.md). Lengths are design pixels; heights are as seen on
// the screen, so that slot positions follow from them by addition.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Assets/Field.h"

namespace Bake::Nuts {

struct Skin {
    struct Nut {
        void Read(Engine::Field fields);

        // To a corner, before rounding.
        float radius = 0;
        // Also the distance between two slots.
        float height = 0;
        float rounding = 0;
        // How far the corners are cut down at the top and the bottom.
        float chamfer = 0;
        float holeRadius = 0;
    };

    struct Bolt {
        void Read(Engine::Field fields);

        Engine::Color color;
        std::vector<int> capacities;
        float baseRadius = 0;
        float baseHeight = 0;
        float rodRadius = 0;
        float threadPitch = 0;
        float threadDepth = 0;
        // How far the rod stands out of a full stack.
        float tip = 0;
    };

    struct Cover {
        void Read(Engine::Field fields);

        Engine::Color color;
        Engine::Color markColor;
    };

    void Read(Engine::Field fields);

    // How many degrees the camera looks down.
    float tilt = 0;
    // Of a sixth of a turn, after which a nut looks the same again.
    int frames = 0;
    Nut nut;
    Bolt bolt;
    std::map<std::string, Engine::Color> colors;
    Cover cover;
};

}  // namespace Bake::Nuts
