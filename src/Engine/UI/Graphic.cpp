/*
 * Holds the colour and raycast settings that graphics share, and finds the rectangle they fill.
 */
#include "Engine/UI/Graphic.h"

namespace Engine {

RectTransform& Graphic::GetRect() const {
    // Looked up on first use, and again if the cached reference has become empty.
    if (!_rect) _rect = RectTransform::Of(Owner());
    return *_rect;
}

void Graphic::Read(Field fields) {
    Renderer::Read(fields);
    fields("color", color);
    fields("raycastTarget", raycastTarget);
    fields("raycastPadding", raycastPadding);
}

void Graphic::Expose(Bindings& bindings) {
    Renderer::Expose(bindings);
    bindings.Property("color", color);
    bindings.Property("alpha", color.a);
}

void Graphic::Awake() {
    GetRect();
}

}  // namespace Engine
