/*
 * Draws one sprite through the batch that Submit has prepared. Draw may change the batch's
 * transform freely, since Submit restores it afterwards.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/QuadBatch.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    return size ? Rect{-sprite->pivot * *size, (1.f - sprite->pivot) * *size} : sprite->Bounds();
}

void SpriteRenderer::Draw(QuadBatch& batch) {
    if (!sprite) return;
    // Takes the view's rotation in place of the object's own, and keeps its position and scale.
    if (billboard) {
        const Mat4 facing =
            glm::translate(Mat4(1), GetTransform().Position()) * glm::mat4_cast(batch.GetView().rotation);
        batch.SetTransform(glm::scale(facing, GetTransform().WorldScale()));
    }
    // Mirrors about the pivot, which is the origin of the local bounds.
    if (flipX || flipY) batch.SetTransform(glm::scale(batch.GetTransform(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    // Only a sprite with a size of its own is nine-sliced: at 100 pixels per unit, a border pixel
    // is 0.01 units wide.
    batch.AddSprite(*sprite, LocalBounds(), color, size ? 1 / sprite->pixelsPerUnit : 0);
}

void SpriteRenderer::Read(Field fields) {
    Renderer::Read(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("billboard", billboard);
}

void SpriteRenderer::Expose(Bindings& bindings) {
    Renderer::Expose(bindings);
    bindings.Property("color", color);
    bindings.Property("alpha", color.a);
    // Reading falls back on the sprite's natural size, while writing sets a size and so turns on
    // slicing.
    bindings.Property(
        "size", [this] { return Vec4(LocalBounds().Size(), 0, 0); }, [this](Vec4 value) { size = Vec2(value); });
}

}  // namespace Engine
