// How a text is laid out and painted. Lengths are in the units of the box that it is laid out in.
#pragma once

#include <memory>

#include "Engine/Text/Font.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)
enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

// What decides where the glyphs go. A change needs a new layout.
struct TextStyle {
    // Reads the keys named like the members, so a component may hand over its own fields.
    void Read(Field fields);
    bool operator==(const TextStyle&) const = default;

    // None means the default font.
    std::shared_ptr<const Font> font;
    float fontSize = 48;
    // A text that does not fit shrinks, but not below this. 0 means that it never shrinks.
    float minFontSize = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Whether <b>, <u>, <link="id">, <#RRGGBB>, <color=...> and <br> are obeyed. Other tags show as they are written.
    bool richText = true;
    float lineSpacing = 1;
};

// What can change from frame to frame at no cost. Outline and shadow shrink with the text.
struct TextPaint {
    // Reads the keys named like the members.
    void Read(Field fields);

    Color color;
    // Up to a seventh of the font size.
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x000000);
    // There is no shadow while this is transparent.
    Color shadowColor = Color::Hex(0x000000, 0);
    Vec2 shadowOffset{0, -4};
    float shadowSoftness = 2;
};

}  // namespace Engine
