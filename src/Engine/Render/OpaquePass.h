// The place in a frame for solid things. Main thread only.
#pragma once

#include "Engine/Render/QuadBatch.h"

namespace Engine {

class OpaquePass {
public:
    // There is one at most. It must live until it is replaced.
    static void Install(OpaquePass* pass);

    virtual ~OpaquePass() = default;

    // Called for each camera of a frame; says whether it sees anything, for only then is multisampling paid for. May
    // draw into framebuffers of its own, and leave any of them bound.
    virtual bool Prepare(const View& view) = 0;
    // Draws into the bound target: multisampled, cleared to transparent, with depth testing and writing on and blending
    // and culling off. It is laid over the picture as premultiplied colour. Any state may be left changed.
    virtual void Draw(const View& view) = 0;
};

}  // namespace Engine
