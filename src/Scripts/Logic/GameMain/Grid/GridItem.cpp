/*
 * Gives playfield items their size, hit area and motion. The three motion methods share a pattern:
 * with a duration above zero they return a tween that Shape has given its easing and callbacks,
 * and otherwise they set the end value and call onComplete before returning. Sizes follow the
 * playground scale, which the layout sets.
 */
#include "Scripts/Logic/GameMain/Grid/GridItem.h"

#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

Tween Shape(const Tween& tween, const Motion& motion) {
    return tween.SetEase(motion.ease).OnStart(motion.onStart).OnComplete(motion.onComplete);
}

}  // namespace

// Worked out on each call, so a new scale counts at once: a raw width of 2 at scale 0.5 gives 1.
float GridItem::Width() const {
    return RawWidth * ScreenController::PlaygroundScale;
}

float GridItem::Height() const {
    return RawHeight * ScreenController::PlaygroundScale;
}

bool GridItem::PosInRange(Vec2 pos) const {
    // The position is taken as the middle of the area: a 2 by 4 item at the origin is hit from -1
    // to 1 across and from -2 to 2 upwards.
    const Vec2 center = GetTransform().Position();
    const Vec2 half = Vec2(Width(), Height()) / 2.f;
    return Rect{center - half, center + half}.Contains(pos);
}

Tween GridItem::MoveTo(Vec3 end, Motion motion) {
    if (LogUtils::IsEnabled()) {
        LogUtils::LayoutLog(fmt::format("当前位置{},移动终点{}", LogUtils::PointText(GetTransform().Position()),
                                        LogUtils::PointText(end)));
    }
    if (!motion.Immediate()) return Shape(Tweens::Move(Owner(), end, motion.duration), motion);
    // onStart still sees the old position, and onComplete the new one.
    motion.onStart();
    GetTransform().SetPosition(end);
    motion.onComplete();
    return {};
}

// `end` is in the parent's space, so the item keeps its place in a group that is itself moved.
Tween GridItem::LocalMoveTo(Vec3 end, Motion motion) {
    if (LogUtils::IsEnabled()) {
        LogUtils::LayoutLog(fmt::format("当前local位置{},移动local终点{}",
                                        LogUtils::PointText(GetTransform().localPosition), LogUtils::PointText(end)));
    }
    if (!motion.Immediate()) return Shape(Tweens::LocalMove(Owner(), end, motion.duration), motion);
    motion.onStart();
    GetTransform().localPosition = end;
    motion.onComplete();
    return {};
}

Tween GridItem::ScaleTo(Vec3 end, Motion motion) {
    if (!motion.Immediate()) return Shape(Tweens::Scale(Owner(), end, motion.duration), motion);
    GetTransform().localScale = end;
    motion.onComplete();
    return {};
}

}  // namespace Quillmere::Scripts::Logic
