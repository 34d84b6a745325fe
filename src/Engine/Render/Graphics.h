// Draws the scene. Main thread only; all but RegisterRenderComponents needs a current OpenGL ES 3 context, which needs
// no depth buffer and no multisampling.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Camera, SpriteRenderer and ParticleSystem.
void RegisterRenderComponents();

namespace Graphics {

// In pixels from the framebuffer's bottom left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

// Opaque RGBA, rows from the top.
struct Screenshot {
    Color At(int x, int y) const;
    // Throws IoError.
    void SavePng(const Path& file) const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// Draws a frame into that part of the bound framebuffer, and fills the rest with `bars`.
Statistics DrawFrame(Viewport viewport, Color bars = Color::Hex(0x141833));
// Waits until all drawing is done.
void Finish();
Screenshot ReadPixels(Viewport viewport);

// Call it before the context is destroyed. Drawing may go on in a new one.
void ReleaseContext();

}  // namespace Graphics
}  // namespace Engine
