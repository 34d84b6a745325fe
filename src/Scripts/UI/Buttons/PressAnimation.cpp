#include "Scripts/UI/Buttons/PressAnimation.h"

#include "Engine/Animation/Tween.h"
#include "Scripts/Architecture/AudioManager.h"

namespace Quillmere::Scripts::UI {

Task<> PressAnimation::Press() {
    // During another press the object is not at rest, and would stay shrunk for good.
    if (_presses == 0) _rest = GetTransform().localScale;
    return Press(_rest * 0.9f, _rest);
}

Task<> PressAnimation::Press(Vec3 pressed, Vec3 rest) {
    constexpr float Seconds = 0.06f;
    AudioManager::Instance().PlayButtonClick();
    ++_presses;
    co_await Tweens::Scale(Owner(), pressed, Seconds);
    co_await Tweens::Scale(Owner(), rest, Seconds);
    --_presses;
}

}  // namespace Quillmere::Scripts::UI
