/*
 * Keeps pixels in memory, or the path of a baked file, and hands them to OpenGL when Bind first
 * needs them. Write changes the copy in memory and widens a band of stale rows, which the next
 * Bind sends. The context number noted in Upload tells whether the GL name belongs to the current
 * context; if not, Bind uploads the whole picture again, so the pixels or the path must be kept
 * after an upload.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "Engine/Assets/Document.h"
#include "Engine/Render/Gl.h"

namespace Engine {

Texture::Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels)
    : _size(size), _format(format), _pixels(std::move(pixels)) {
    // Pads with zeros or cuts, so that uploads can count on a full buffer: 3 by 2 pixels take 24
    // bytes as Rgba and 6 as Single.
    _pixels.resize(static_cast<std::size_t>(size.x) * size.y * PixelBytes());
}

Texture::Texture(glm::ivec2 size, int levels, Path file) : _size(size), _levels(levels), _file(std::move(file)) {}

Texture::~Texture() {
    // In a later context the same number may name another texture, so it must not be deleted
    // there.
    if (_context == Gl::ContextNumber()) glDeleteTextures(1, &_name);
}

void Texture::Write(glm::ivec2 topLeft, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
    const int rowBytes = size.x * PixelBytes();
    for (int row = 0; row < size.y; ++row) {
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          _pixels.begin() + ((topLeft.y + row) * _size.x + topLeft.x) * PixelBytes());
    }
    // An empty band starts afresh, otherwise both are joined: writing rows 2-3 and then 10-11
    // leaves top 2 and bottom 12, so the rows between are sent too.
    _staleTop = _staleTop < _staleBottom ? std::min(_staleTop, topLeft.y) : topLeft.y;
    _staleBottom = std::max(_staleBottom, topLeft.y + size.y);
}

void Texture::Bind() const {
    if (_context != Gl::ContextNumber()) {
        Upload();
    } else {
        glBindTexture(GL_TEXTURE_2D, _name);
        if (_staleTop < _staleBottom) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleTop, _size.x, _staleBottom - _staleTop,
                            _format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                            &_pixels[_staleTop * _size.x * PixelBytes()]);
        }
    }
    _staleTop = _staleBottom = 0;
}

void Texture::Upload() const {
    _context = Gl::ContextNumber();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, _levels, _format == Format::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL expects rows to start at multiples of four bytes by default, which would skew a Single
    // texture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_file.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, _format == Format::Rgba ? GL_RGBA : GL_RED,
                        GL_UNSIGNED_BYTE, _pixels.data());
        return;
    }

    // In strips, which stay in the processor's cache on their way.
    constexpr int stripRows = 64;
    const auto file = Files().Open(_file, OpenMode::Read);
    std::uint64_t offset = 0;
    for (int level = 0; level < _levels; ++level) {
        const glm::ivec2 size = _size >> level;
        for (int top = 0; top < size.y; top += stripRows) {
            const int rows = std::min(stripRows, size.y - top);
            const std::size_t count = std::size_t{4} * size.x * rows;
            const std::string strip = file->Read(offset, count);
            if (strip.size() != count) throw AssetError(_file.string(), "", "the file is cut short");
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
            offset += count;
        }
    }
}

}  // namespace Engine
