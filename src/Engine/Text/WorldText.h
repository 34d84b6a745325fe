// Text in the world, in a box around its object, read from -z. Main thread only.
//
//     "WorldText": {"text": "Hello", "size": [300, 80], "fontSize": 48, "minFontSize": 24, "color": "#33405C"}
//
// The keys are those of TextStyle and TextPaint, in design pixels.
#pragma once

#include <string>

#include "Engine/Render/Renderer.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

class WorldText final : public Renderer {
public:
    // Up to date.
    const TextLayout& GetLayout();

    void Draw(QuadBatch& batch) override;
    void Read(Field fields) override;

    std::string text;
    TextStyle style;
    TextPaint paint;
    Vec2 size{400, 100};
    float pixelsPerUnit = 100;

private:
    TextLayout _layout;
    std::string _builtText;
    TextStyle _builtStyle;
    Vec2 _builtSize{0};
};

}  // namespace Engine
