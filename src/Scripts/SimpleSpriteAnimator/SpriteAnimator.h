// Plays flip-book animations on its object's sprite renderer. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/SimpleSpriteAnimator/SpriteAnimation.h"

namespace Quillmere::Scripts::SimpleSpriteAnimator {

enum class SpriteAnimationState { Playing, Paused };

class SpriteAnimator final : public Component {
public:
    using Animation = std::shared_ptr<const SpriteAnimation>;

    // These three may be null.
    Animation DefaultAnimation() const { return spriteAnimations.empty() ? nullptr : spriteAnimations.front(); }
    Animation CurrentAnimation() const { return _helper.CurrentAnimation; }
    Animation GetAnimationByName(std::string_view clipName) const;

    bool Playing() const { return _state == SpriteAnimationState::Playing; }
    bool Paused() const { return _state == SpriteAnimationState::Paused; }

    // Each starts from the first frame. With no animation, or an unknown name, the picture stays as it is.
    void Play(Animation animation);
    void Play(std::string_view clipName) { Play(GetAnimationByName(clipName)); }
    // The current animation, or else the default one.
    void Play() { Play(CurrentAnimation() ? CurrentAnimation() : DefaultAnimation()); }
    // Shows the first frame and forgets the animation.
    void Pause();

    void Read(Field fields) override;

    std::vector<Animation> spriteAnimations;
    bool playAutomatically = true;

private:
    void Awake() override { _spriteRenderer = Owner().Require<SpriteRenderer>(); }
    void Start() override;
    void LateUpdate() override;

    void Show(const SpriteAnimationFrame* frame);

    Ref<SpriteRenderer> _spriteRenderer;
    SpriteAnimationHelper _helper;
    SpriteAnimationState _state = SpriteAnimationState::Playing;
};

}  // namespace Quillmere::Scripts::SimpleSpriteAnimator
