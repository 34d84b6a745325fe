// A sprite, nine-sliced if it has a border, or without one a plain colour. Main thread only.
//
//     "Image": {"sprite": "Ui/Star", "nativeSize": true, "color": "#FFFFFF80", "material": "materials/Grey"}
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class Gradient;

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    // Canvas units to a pixel of the sprite's border. At 0 the sprite is stretched whole.
    float borderScale = 1;
    // Fits an unsliced sprite inside the rectangle without distorting it.
    bool preserveAspect = false;
    // Draws this far outside the rectangle, as a backdrop inside the safe area must.
    float bleed = 0;

    // Gives the rectangle the sprite's size.
    void SetNativeSize();
    // What is drawn on.
    Rect DrawnRect() const;

    void Draw(QuadBatch& batch) override;
    void Read(Field fields) override;

protected:
    void Awake() override;

private:
    void DrawGradient(QuadBatch& batch, const Gradient& gradient) const;

    bool _startsAtNativeSize = false;
};

}  // namespace Engine
