/*
 * Draws a text in a box centred on its object. The layout is rebuilt only when text, style or size
 * differs from the last build, so paint and pixelsPerUnit can change freely.
 */
#include "Engine/Text/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/QuadBatch.h"

namespace Engine {

const TextLayout& WorldText::GetLayout() {
    if (text != _builtText || style != _builtStyle || size != _builtSize) {
        _layout.Build(text, style, {-size / 2.f, size / 2.f});
        _builtText = text;
        _builtStyle = style;
        _builtSize = size;
    }
    return _layout;
}

void WorldText::Draw(QuadBatch& batch) {
    // At 100 pixels per unit, a box 400 wide spans 4 units.
    batch.SetTransform(glm::scale(batch.GetTransform(), Vec3(1 / pixelsPerUnit)));
    GetLayout().Draw(batch, paint);
}

void WorldText::Read(Field fields) {
    Renderer::Read(fields);
    fields("text", text);
    style.Read(fields);
    paint.Read(fields);
    fields("size", size);
    fields("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace Engine
