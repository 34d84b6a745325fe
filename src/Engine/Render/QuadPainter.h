// Sends batches of quads to the graphics card. It lives and dies with its context. Main thread only.
#pragma once

#include <array>

#include "Engine/Render/Graphics.h"
#include "Engine/Render/QuadBatch.h"

namespace Engine {

class QuadPainter {
public:
    QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;
    ~QuadPainter();

    // Into the bound framebuffer. Sets all the state that it needs, and never writes depth.
    void Paint(const QuadBatch& batch, Graphics::Viewport viewport, bool testDepth);

private:
    void Use(QuadBatch::Shading shading);
    void ReserveIndices(std::size_t quads);

    // By shading, each built when it is first used.
    std::array<unsigned, 5> _programs{};
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::size_t _indexedQuads = 0;
};

}  // namespace Engine
