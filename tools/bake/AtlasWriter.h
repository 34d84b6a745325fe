// Packs pictures into an atlas that the engine loads. Any baker can feed it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "bake/Baker.h"

namespace Bake {

// RGBA bytes in sRGB, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool premultiplied = false;
};

struct SpriteSettings {
    // From (0, 0) at the bottom left to (1, 1).
    Engine::Vec2 pivot{0.5f};
    // Left, bottom, right, top, in design pixels.
    Engine::Vec4 border{0};
    // Design pixels to a world unit.
    float pixelsPerUnit = 100;
    // The picture's pixels to a design pixel.
    float scale = 1;
};

class AtlasWriter {
public:
    // Empty margins are trimmed, without a change to how the sprite is drawn. Throws for a name that is taken or has a
    // "/" in it, and for a picture that is larger than a page.
    void Add(std::string name, Picture picture, const SpriteSettings& settings = {});

    // Writes PATH.atlas and its pages. The path "art/Nuts" makes the atlas "Nuts" with sprites such as "Nuts/Red".
    void Write(Job& job, const std::string& path) const;

private:
    struct Entry {
        std::string name;
        SpriteSettings settings;
        glm::ivec2 fullSize;
        glm::ivec2 trimmedAt;
        Picture picture;
    };

    std::vector<Entry> _entries;
};

}  // namespace Bake
