/*
 * Keeps a text layout cached, and sizes rectangles to fit text. GetLayout compares the current
 * text, style and box with the copies made at the last build, and rebuilds on a difference. Each
 * build raises the revision, by which TextFit knows whether it must measure again.
 */
#include "Engine/UI/Label.h"

#include "Engine/Render/QuadBatch.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

TextLayout& Label::GetLayout() {
    // The revision test forces a first build even when everything still equals its defaults.
    // Colour and paint are not compared, because they are handed over at drawing.
    const bool current =
        _revision > 0 && text == _builtText && style == _builtStyle && GetRect().LocalRect() == _builtBox;
    return current ? _layout : Rebuild();
}

TextLayout& Label::Rebuild() {
    _builtText = text;
    _builtStyle = style;
    _builtBox = GetRect().LocalRect();
    _layout.Build(text, style, _builtBox);
    ++_revision;
    return _layout;
}

int Label::Revision() {
    GetLayout();
    return _revision;
}

int Label::LinkAt(Vec2 screenPoint) {
    const auto local = ScreenToLocal(Owner(), screenPoint);
    return local ? GetLayout().LinkAt(*local) : -1;
}

bool Label::IsShowing() const {
    return !text.empty() && IsActiveAndEnabled() && color.a * CanvasGroup::On(Owner()).alpha > 0;
}

void Label::Draw(QuadBatch& batch) {
    if (text.empty() || color.a <= 0) return;
    // The alpha goes through the tint, so that outline and shadow fade with the letters.
    TextPaint opaque = paint;
    opaque.color = color.WithAlpha(1);
    // The old tint is kept and put back below, so later graphics are not faded. A tint alpha of
    // 0.5 and a colour alpha of 0.5 draw at 0.25.
    const Color tint = std::exchange(batch.tint, batch.tint.WithAlpha(batch.tint.a * color.a));
    GetLayout().Draw(batch, opaque);
    batch.tint = tint;
}

void Label::Read(Field fields) {
    Graphic::Read(fields);
    fields("text", text);
    style.Read(fields);
    paint.Read(fields);
}

void TextFit::Measure() {
    if (!label) label = GetComponent<Label>();
    if (!label || label->Revision() == _measuredRevision) return;

    RectTransform& rect = RectTransform::Of(Owner());
    const float room = width ? maxWidth : rect.Size().x;
    // The spare unit keeps rounding from wrapping a line that just fits.
    const Vec2 needed = TextLayout::Measure(label->text, label->style, room - 2 * padding.x) + Vec2(1);
    const Vec2 fitted = glm::max(needed + 2.f * padding, minSize);
    // A measured width of 100 with padding 10 becomes 100 + 1 + 20 = 121. The minimum applies
    // before the cap, so maxWidth wins over a larger minSize.x. A side that is switched off keeps
    // its size.
    rect.SetSize({width ? std::min(fitted.x, maxWidth) : room, height ? fitted.y : rect.Size().y});
    // Read again after SetSize: resizing the label's own rectangle causes a rebuild, which would
    // otherwise look like a new change next time.
    _measuredRevision = label->Revision();
}

void TextFit::Read(Field fields) {
    fields("label", label);
    fields("width", width);
    fields("height", height);
    fields("padding", padding);
    fields("minSize", minSize);
    fields("maxWidth", maxWidth);
}

}  // namespace Engine
