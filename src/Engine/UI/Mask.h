// Clipping, and holes. Main thread only.
//
//     {"Mask": {}, "UnmaskRaycastFilter": {"unmask": "Unmask"},
//      "children": {"Unmask": {"RectTransform": {...}, "Image": {"sprite": ...}, "Unmask": {}},
//                   "Mask": {"Image": {"color": "#000000C0"}}}}
#pragma once

#include "Engine/UI/Layout.h"

namespace Engine {

// Clips what is below its object to the object's rectangle, for drawing and for the pointer.
class Mask final : public Component {};

// Turns the Image on its object into a hole of its sprite's shape, cut out of the later siblings that are plain
// coloured images.
class Unmask final : public Layout {
public:
    // When set, the hole follows this rectangle every frame.
    Ref<RectTransform> fitTarget;

    // Covers the target as it is on the screen now, whichever canvas it is on.
    void FitTo(const RectTransform& target);

    void Arrange() override;
    void Read(Field fields) override;
};

// Lets the pointer pass through its object and all below it, inside the rectangle of a hole.
class UnmaskRaycastFilter final : public Component {
public:
    Ref<Unmask> unmask;

    void Read(Field fields) override;
};

}  // namespace Engine
