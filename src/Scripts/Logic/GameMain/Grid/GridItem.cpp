#include "Scripts/Logic/GameMain/Grid/GridItem.h"

#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

std::string ToText(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

Tween Shape(const Tween& tween, const Motion& motion) {
    return tween.SetEase(motion.ease).OnStart(motion.onStart).OnComplete(motion.onComplete);
}

}  // namespace

float GridItem::Width() const {
    return RawWidth * ScreenController::PlaygroundScale;
}

float GridItem::Height() const {
    return RawHeight * ScreenController::PlaygroundScale;
}

bool GridItem::PosInRange(Vec2 pos) const {
    const Vec2 center = GetTransform().Position();
    const Vec2 half = Vec2(Width(), Height()) / 2.f;
    return Rect{center - half, center + half}.Contains(pos);
}

Tween GridItem::MoveTo(Vec3 end, Motion motion) {
    if (LogUtils::IsEnabled()) {
        LogUtils::LayoutLog(fmt::format("当前位置{},移动终点{}", ToText(GetTransform().Position()), ToText(end)));
    }
    if (!motion.Immediate()) return Shape(Tweens::Move(Owner(), end, motion.duration), motion);
    motion.onStart();
    GetTransform().SetPosition(end);
    motion.onComplete();
    return {};
}

Tween GridItem::LocalMoveTo(Vec3 end, Motion motion) {
    if (LogUtils::IsEnabled()) {
        LogUtils::LayoutLog(
            fmt::format("当前local位置{},移动local终点{}", ToText(GetTransform().localPosition), ToText(end)));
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
