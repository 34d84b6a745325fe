// Pixels that quads are drawn with. Main thread only.
//
// Making one needs no graphics context: the pixels reach the graphics card when they are first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Texture {
public:
    enum class Format {
        Rgba,   // Four bytes a pixel, premultiplied.
        Single  // One byte a pixel.
    };

    // Rows run from the top, where v is 0.
    Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels);
    // A baked page: `levels` raw RGBA pictures in a row, each half the size of the last. Read when first drawn.
    Texture(glm::ivec2 size, int levels, Path file);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    glm::ivec2 Size() const { return _size; }
    // Overwrites a part of a texture that was made from memory.
    void Write(glm::ivec2 topLeft, glm::ivec2 size, std::span<const std::uint8_t> pixels);

    // For the renderer: binds it to the active unit, uploading what has changed.
    void Bind() const;

private:
    void Upload() const;
    int PixelBytes() const { return _format == Format::Rgba ? 4 : 1; }

    glm::ivec2 _size;
    Format _format = Format::Rgba;
    int _levels = 1;
    Path _file;
    std::vector<std::uint8_t> _pixels;

    mutable unsigned _name = 0;
    mutable int _context = 0;
    mutable int _staleTop = 0;
    mutable int _staleBottom = 0;
};

}  // namespace Engine
