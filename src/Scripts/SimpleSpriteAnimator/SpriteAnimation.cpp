/*
 * Checks flip-book assets as they are read, and turns elapsed time into a frame. The helper's
 * clock counts frames, not seconds: an update advances it by the animation's rate, and the type
 * decides whether the index wraps or stops at the end.
 */
#include "Scripts/SimpleSpriteAnimator/SpriteAnimation.h"

#include <algorithm>

namespace Quillmere::Scripts::SimpleSpriteAnimator {

void SpriteAnimation::Read(Field fields) {
    fields("animationName", animationName);
    fields("spriteAnimationType", spriteAnimationType);
    // Zero is allowed and holds the first frame. A negative rate would drive the clock below zero,
    // where it can't be converted to an index.
    if (fields("fps", fps) && fps < 0) fields.At("fps").Fail("cannot be negative");
    fields.Require("frames", frames);
    if (frames.empty()) fields.At("frames").Fail("an animation needs a frame");
}

const SpriteAnimationFrame* SpriteAnimationHelper::UpdateAnimation(float deltaTime) {
    // Fractions are kept: at 30 fps, two updates of 0.05 seconds add 1.5 each and reach index 3.
    if (CurrentAnimation) _animationTime += CurrentAnimation->fps * deltaTime;
    return GetAnimationFrame();
}

const SpriteAnimationFrame* SpriteAnimationHelper::GetAnimationFrame() const {
    // Without frames, the modulo below would divide by zero and size() - 1 would wrap around.
    if (!CurrentAnimation || CurrentAnimation->frames.empty()) return nullptr;
    const bool loops = CurrentAnimation->spriteAnimationType == SpriteAnimationType::Looping;
    return &CurrentAnimation->frames[loops ? GetLoopingFrame() : GetPlayOnceFrame()];
}

void SpriteAnimationHelper::ChangeAnimation(std::shared_ptr<const SpriteAnimation> animation) {
    CurrentAnimation = std::move(animation);
    _animationTime = 0;
}

std::size_t SpriteAnimationHelper::GetLoopingFrame() const {
    // With 4 frames, a clock at 9.5 gives 9 % 4 = 1; played once, it would stay at index 3.
    return static_cast<std::size_t>(_animationTime) % CurrentAnimation->frames.size();
}

std::size_t SpriteAnimationHelper::GetPlayOnceFrame() const {
    return std::min(static_cast<std::size_t>(_animationTime), CurrentAnimation->frames.size() - 1);
}

}  // namespace Quillmere::Scripts::SimpleSpriteAnimator
