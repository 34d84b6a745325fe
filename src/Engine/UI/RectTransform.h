// The rectangle of a UI object, tied to its parent's by anchors. Main thread only.
//
//     "RectTransform": {"anchor": "TopRight", "position": [-110, -110], "size": [130, 140], "pivot": [0.5, 0.5]}
//     "RectTransform": {"anchor": "Stretch", "inset": [40, 20, 40, 20]}    // Left, bottom, right, top.
//
// "anchor" is Center (the default), Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Stretch,
// StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, or [minX, minY, maxX, maxY].
//
// An object that is given none, among objects that have one, fills its parent.
// The object's local position is the pivot. Moving the object through its Transform moves the anchored position too.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class RectTransform final : public Component {
public:
    // The object's own, or else a new one that fills the parent.
    static RectTransform& Of(GameObject& object);

    // Fractions of the parent's rectangle.
    const Rect& Anchors() const { return _anchors; }
    void SetAnchors(Rect anchors);
    // A fraction of this rectangle.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The size beyond the span of the anchors; with the anchors in one point, simply the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    // Anchors it to the whole parent, with no margin.
    void Stretch();

    // In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    Vec3 WorldCenter() const;

    void Read(Field fields) override;
    // "anchoredPosition" and "size".
    void Expose(Bindings& bindings) override;

private:
    void Awake() override;
    void OnParentChanged() override;

    // The span of the anchors in the parent's space.
    Rect AnchorRect() const;
    void Place();

    Rect _anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};

    Vec2 _size{100};
    // The local position as last written. Any difference from it is a move made through the Transform.
    Vec2 _placedAt{0};
    Rect _placedRect;
};

}  // namespace Engine
