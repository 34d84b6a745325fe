#include "Engine/UI/UITweens.h"

namespace Engine::Tweens {
namespace {

Tween AnchoredMoveAxis(RectTransform& rect, int axis, float to, float seconds) {
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(group, group.alpha, alpha, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return To(rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, to, seconds);
}

Tween AnchoredMoveX(RectTransform& rect, float to, float seconds) {
    return AnchoredMoveAxis(rect, 0, to, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float to, float seconds) {
    return AnchoredMoveAxis(rect, 1, to, seconds);
}

}  // namespace Engine::Tweens
