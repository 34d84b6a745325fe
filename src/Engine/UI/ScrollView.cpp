#include "Engine/UI/ScrollView.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Engine {
namespace {

constexpr float WheelStep = 120;
constexpr float Friction = 2.5f;     // The rate at which a fling decays, per second.
constexpr float Springiness = 14;    // The rate at which an overshoot decays.
constexpr float MaxOvershoot = 220;  // What a drag past the end tends to.
constexpr float RestingSpeed = 8;

// An offset grows as the content moves left and up.
constexpr Vec2 OffsetSense(-1, 1);

Vec2 TopLeft(Rect rect) {
    return {rect.min.x, rect.max.y};
}

}  // namespace

Vec2 ScrollView::Offset() const {
    const Vec2 corner = Vec2(content->GetTransform().localPosition) + TopLeft(content->LocalRect());
    return (corner - TopLeft(Viewport().LocalRect())) * OffsetSense;
}

Vec2 ScrollView::MaxOffset() const {
    return glm::max(content->Size() - Viewport().Size(), 0.f);
}

void ScrollView::SetOffset(Vec2 offset) {
    _velocity = Vec2(0);
    MoveTo(glm::clamp(offset, Vec2(0), MaxOffset()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _grabPoint = PointerInViewport(event);
    _grabOffset = _lastOffset = Offset();
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = _grabOffset + (PointerInViewport(event) - _grabPoint) * OffsetSense;
    const Vec2 within = glm::clamp(wanted, Vec2(0), MaxOffset());
    const Vec2 beyond = wanted - within;
    MoveTo(within + beyond * MaxOvershoot / (glm::abs(beyond) + 2 * MaxOvershoot));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    SetOffset(Offset() - event.wheel * WheelStep * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

void ScrollView::Read(Field fields) {
    fields.Require("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    const Vec2 offset = Offset();
    if (_dragging) {
        const Vec2 speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
        _velocity = glm::mix(_velocity, speed, std::min(seconds * 20, 1.f));
        return;
    }

    Vec2 next = offset + _velocity * seconds;
    const Vec2 within = glm::clamp(next, Vec2(0), MaxOffset());
    const float spring = std::exp(-Springiness * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = next[axis] - within[axis];
        _velocity[axis] *= beyond == 0 ? std::exp(-Friction * seconds) : spring * spring;
        if (std::abs(_velocity[axis]) < RestingSpeed) _velocity[axis] = 0;
        next[axis] = within[axis] + (std::abs(beyond) < 0.5f ? 0 : beyond * spring);
    }
    MoveTo(next);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = Vec2(0);
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*content->Owner().Parent());
}

Vec2 ScrollView::PointerInViewport(const PointerEvent& event) const {
    return ScreenToLocal(Viewport().Owner(), event.position).value_or(_grabPoint);
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec2 shift = (offset - Offset()) * OffsetSense * Vec2(horizontal, vertical);
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

}  // namespace Engine
