// An offscreen picture with depth and smooth edges, for the cameras that see solid things. It lives and dies with its
// context. Main thread only.
#pragma once

#include "Engine/Render/Graphics.h"

namespace Engine {

class MultisampleTarget {
public:
    MultisampleTarget(glm::ivec2 size, int sampleCount);
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget();

    glm::ivec2 Size() const { return _size; }
    int SampleCount() const { return _sampleCount; }

    // Binds and clears it, with the state that OpaquePass::Draw is promised.
    void Begin();
    // Lays the picture over that part of `framebuffer`, which stays bound.
    // Nothing may have been drawn outside `covered`, which runs from -1 to 1.
    void End(unsigned framebuffer, Graphics::Viewport viewport, Rect covered);

private:
    glm::ivec2 _size;
    int _sampleCount;
    unsigned _samples = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    unsigned _resolved = 0;
    unsigned _picture = 0;
    unsigned _program = 0;
};

}  // namespace Engine
