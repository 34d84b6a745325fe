// Lets the player drag, fling or wheel a content rectangle about inside a viewport. Main thread only.
//
// The viewport is the content's parent, and has a Mask to clip it. The view needs a raycast-target graphic (an Image
// without colour will do) to be dragged by its empty parts.
#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // How far the content is scrolled from showing its top left corner, to the right and down, in canvas units.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    // Stops any movement, and keeps within the content.
    void SetOffset(Vec2 offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Read(Field fields) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    RectTransform& Viewport() const;
    Vec2 PointerInViewport(const PointerEvent& event) const;
    void MoveTo(Vec2 offset);

    bool _dragging = false;
    Vec2 _grabPoint{0};
    Vec2 _grabOffset{0};
    Vec2 _lastOffset{0};
    Vec2 _velocity{0};
};

}  // namespace Engine
