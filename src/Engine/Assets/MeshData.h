// The triangles of a mesh, and the ".mesh" file that carries them from the baker to the renderer. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct MeshData {
    struct Vertex {
        Vec3 position{0};
        std::array<std::int8_t, 3> normal{};
        std::int8_t gloss = 0;  // 0 to 127.
        std::array<std::uint8_t, 3> color{};
        std::uint8_t glow = 0;  // At 255 the colour shows as it is, whatever the light.
    };

    // Throws AssetError, naming `file`, for bytes that are not a whole mesh.
    static MeshData Parse(std::string_view bytes, const std::string& file);
    std::string Serialize() const;

    std::vector<Vertex> vertices;
    // Three for each triangle, clockwise as seen from outside.
    std::vector<std::uint32_t> indices;
    // The triangles after this many indices never face the camera, and are there only to cast shadows.
    std::uint32_t drawnIndices = 0;
};

}  // namespace Engine
