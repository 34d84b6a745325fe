// Shows a sprite in the world, with its pivot at the object's position. Main thread only.
#pragma once

#include <optional>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    // In the object's own space. Empty without a sprite.
    Rect LocalBounds() const;

    void Draw(QuadBatch& batch) override;
    void Read(Field fields) override;
    // "color", "alpha" and "size".
    void Expose(Bindings& bindings) override;

    std::shared_ptr<const Sprite> sprite;
    Color color;
    // In world units, in place of the sprite's own size. A sprite with a border is nine-sliced to it.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;
    // Turns to face the camera, keeping only the object's position and scale.
    bool billboard = false;
};

}  // namespace Engine
