// The place in a frame for solid things. Main thread only.
#pragma once

#include "Engine/Render/QuadBatch.h"

namespace Engine {

// Grows a part of the screen, which runs from -1 to 1, to take in a point of clip space.
inline void Cover(Rect& covered, Vec4 point) {
    // What reaches behind the camera may show anywhere.
    const Rect added = point.w > 0 ? Rect{Vec2(point) / point.w, Vec2(point) / point.w} : Rect{Vec2(-1), Vec2(1)};
    covered = {glm::min(covered.min, added.min), glm::max(covered.max, added.max)};
}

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
    // Around what the last Prepare found, from -1 to 1 across the screen. Only this much need be resolved.
    virtual Rect Covered() const { return {Vec2(-1), Vec2(1)}; }
};

}  // namespace Engine
