// Base of what a canvas shows in a rectangle. Without a RectTransform of its own it fills its parent's.
// Main thread only.
#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Graphic : public Renderer {
public:
    Color color;
    // Whether it catches the pointer, however transparent it is, and how far outside its rectangle.
    bool raycastTarget = true;
    float raycastPadding = 0;

    RectTransform& GetRect() const;

    void Read(Field fields) override;
    // "color" and "alpha".
    void Expose(Bindings& bindings) override;

protected:
    void Awake() override;

private:
    mutable Ref<RectTransform> _rect;
};

}  // namespace Engine
