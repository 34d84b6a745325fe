// Tweens of UI. The component that is passed is the target, for Tweens::Kill. Images and labels fade through the
// general Tweens::Fade. Main thread only.
#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float to, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float to, float seconds);

}  // namespace Engine::Tweens
