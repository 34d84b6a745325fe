/*
 * Loads the layout half and the paint half of a text's look, each key going straight into its
 * member.
 */
#include "Engine/Text/TextStyle.h"

namespace Engine {

void TextStyle::Read(Field fields) {
    fields("font", font);
    // The range is checked only when the call returns true; 0 then fails under the key's own name.
    if (fields("fontSize", fontSize) && fontSize <= 0) fields.At("fontSize").Fail("must be above 0");
    fields("minFontSize", minFontSize);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("wrap", wrap);
    fields("richText", richText);
    fields("lineSpacing", lineSpacing);
}

void TextPaint::Read(Field fields) {
    fields("color", color);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("shadowColor", shadowColor);
    fields("shadowOffset", shadowOffset);
    fields("shadowSoftness", shadowSoftness);
}

}  // namespace Engine
