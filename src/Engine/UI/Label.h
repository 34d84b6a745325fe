// Text in a rectangle. It is laid out again when it is next needed after a change. Main thread only.
//
//     "Label": {"text": "Next", "fontSize": 72, "minFontSize": 36, "color": "#FFFFFF", "shadowColor": "#00000050"}
//
// The keys are those of TextStyle, TextPaint and Graphic. A label is no raycast target unless it says so.
#pragma once

#include <string>

#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine {

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    TextStyle style;
    // Outline and shadow. The text's own colour is the graphic's `color`.
    TextPaint paint;

    // Up to date. Edits to its glyphs last until the text, the style or the rectangle changes.
    TextLayout& GetLayout();
    // Lays the text out now, dropping any edits.
    TextLayout& Rebuild();
    // Brings the layout up to date and says how often it has been built, so that an editor of glyphs can tell when its
    // edits were dropped.
    int Revision();

    bool Overflows() { return GetLayout().Overflows(); }
    int MissingGlyphs() { return GetLayout().MissingGlyphs(); }
    // Which of the text's links is at that screen point, counted from 0; -1 for none.
    int LinkAt(Vec2 screenPoint);
    // Whether it has text and is enabled, and neither its colour nor a canvas group makes it invisible.
    bool IsShowing() const;

    void Draw(QuadBatch& batch) override;
    void Read(Field fields) override;

private:
    TextLayout _layout;
    std::string _builtText;
    TextStyle _builtStyle;
    Rect _builtBox;
    int _revision = 0;
};

// Sizes its rectangle to a label's text: the label itself in a Stack, or a bubble around a label that stretches in it.
class TextFit final : public Layout {
public:
    // By default the object's own.
    Ref<Label> label;
    bool width = true;
    bool height = false;
    // Added on each side.
    Vec2 padding{0};
    Vec2 minSize{0};
    float maxWidth = 1000;

    void Measure() override;
    void Read(Field fields) override;

private:
    int _measuredRevision = 0;
};

}  // namespace Engine
