// A flip-book of sprites, and the clock that turns its pages. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::SimpleSpriteAnimator {

enum class SpriteAnimationType { Looping, PlayOnce };
ENUM_NAMES(SpriteAnimationType, Looping, PlayOnce)

// Authored as the sprite's name.
struct SpriteAnimationFrame {
    void Read(Field field) { field.Into(sprite); }

    std::shared_ptr<const Sprite> sprite;
};

// An asset. It has at least one frame.
struct SpriteAnimation {
    void Read(Field fields);

    std::string animationName = "animation";
    int fps = 30;
    std::vector<SpriteAnimationFrame> frames;
    SpriteAnimationType spriteAnimationType = SpriteAnimationType::Looping;
};

class SpriteAnimationHelper {
public:
    explicit SpriteAnimationHelper(std::shared_ptr<const SpriteAnimation> animation = nullptr)
        : CurrentAnimation(std::move(animation)) {}

    // These two give null without an animation, or without frames.
    const SpriteAnimationFrame* UpdateAnimation(float deltaTime);
    const SpriteAnimationFrame* GetAnimationFrame() const;
    // From its first frame.
    void ChangeAnimation(std::shared_ptr<const SpriteAnimation> animation);

    std::shared_ptr<const SpriteAnimation> CurrentAnimation;

private:
    std::size_t GetLoopingFrame() const;
    std::size_t GetPlayOnceFrame() const;

    double _animationTime = 0;  // In frames.
};

}  // namespace Quillmere::Scripts::SimpleSpriteAnimator
