/*
 * Plays flip-books on a sprite renderer. Play hands an animation to the helper, and while playing,
 * each LateUpdate advances the helper's clock and shows the resulting frame.
 */
#include "Scripts/SimpleSpriteAnimator/SpriteAnimator.h"

#include "Engine/Core/Time.h"

namespace Quillmere::Scripts::SimpleSpriteAnimator {

void SpriteAnimator::Read(Field fields) {
    fields("spriteAnimations", spriteAnimations);
    fields("playAutomatically", playAutomatically);
}

// The name must match exactly. Among duplicates the first in the list wins, and null means there
// is none.
SpriteAnimator::Animation SpriteAnimator::GetAnimationByName(std::string_view clipName) const {
    for (const Animation& animation : spriteAnimations) {
        if (animation->animationName == clipName) return animation;
    }
    return nullptr;
}

void SpriteAnimator::Play(Animation animation) {
    _state = SpriteAnimationState::Playing;
    _helper.ChangeAnimation(std::move(animation));
}

void SpriteAnimator::Pause() {
    _state = SpriteAnimationState::Paused;
    // Setting the animation again rewinds the clock, so pausing shows the first frame, not the
    // current one. The helper is then emptied, and going on takes a new Play.
    _helper.ChangeAnimation(CurrentAnimation());
    Show(_helper.GetAnimationFrame());
    _helper.ChangeAnimation(nullptr);
}

void SpriteAnimator::Start() {
    if (playAutomatically) Play(DefaultAnimation());
}

void SpriteAnimator::LateUpdate() {
    if (Playing()) Show(_helper.UpdateAnimation(Time::Delta()));
}

void SpriteAnimator::Show(const SpriteAnimationFrame* frame) {
    // Without a frame, the renderer keeps the sprite it has.
    if (frame && _spriteRenderer) _spriteRenderer->sprite = frame->sprite;
}

}  // namespace Quillmere::Scripts::SimpleSpriteAnimator
