// A keyframed animation, as authored (see docs/animation.md). Main thread only.
//
//     {"length": 1, "loop": true, "ease": "InOutSine",
//      "tracks": {"scale": [[0, 1], [0.5, 1.2, "OutBack"], [1, 1]], "arm/bulb:color.a": [[0, 0], [1, 1]]},
//      "events": [[0.5, "Flash"], [1, "arm:Step", 3]]}
#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/Field.h"

namespace Engine {

struct Clip {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;  // Of the way from the key before.
    };

    struct Track {
        // Holds the first and the last key outside their range.
        Vec4 Sample(float time) const;

        std::string path;  // From the animated object.
        std::string property;
        glm::bvec4 axes{true};  // The numbers of the property that this track drives.
        std::vector<Key> keys;
    };

    struct Cue {
        float time = 0;
        std::string path;
        std::string handler;
        int argument = 0;
    };

    void Read(Field fields);

    // Where in the clip `seconds` of playing end up: wrapped when it loops, else held at the end.
    float Wrap(double seconds) const;

    std::string name;
    float length = 0;  // Unless authored, the time of the last key or event.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;  // In order of time.
};

}  // namespace Engine
