// A text shaped, wrapped and placed in a box, ready to draw at any scale. It needs no graphics context.
// Main thread only.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/TextStyle.h"

namespace Engine {

class QuadBatch;
struct GlyphShape;

struct Glyph {
    // Bottom left, top left, top right, bottom right, with a margin for the outline. They may be moved at will.
    std::array<Vec3, 4> corners{};
    // The y of its line's baseline.
    float baseline = 0;
    // From a colour tag, in place of the paint's.
    std::optional<Color> color;
    // Added to each side of the strokes, as a part of the font size.
    float thicken = 0;
    const GlyphShape* shape = nullptr;
};

struct TextLink {
    std::string id;
    // One for each line that it touches.
    std::vector<Rect> areas;
};

class TextLayout {
public:
    // Replaces the content. `text` is UTF-8, and y runs up in `box`.
    void Build(std::string_view text, const TextStyle& style, Rect box);
    // The size that a text needs at its full font size, wrapped to `width` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 1e9f);

    // Under the batch's transform and tint.
    void Draw(QuadBatch& batch, const TextPaint& paint) const;

    // The visible glyphs; blanks have none. Edits last until the next Build.
    std::span<Glyph> Glyphs() { return _glyphs; }
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    // Around the lines as they were built.
    Rect Bounds() const { return _bounds; }
    // After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // The text without its tags, and one line of it without the blanks at its end.
    const std::string& PlainText() const { return _plain; }
    std::string_view LineText(int line) const;
    // Whether it leaves the box even so.
    bool Overflows() const { return _overflows; }
    // Characters that no typeface of the font has.
    int MissingGlyphs() const { return _missingGlyphs; }

    std::span<const TextLink> Links() const { return _links; }
    // An index into Links(), or -1.
    int LinkAt(Vec2 point) const;

    // For editing: the caret before a byte of PlainText(), as high as its line and of no width; and the byte whose
    // caret is nearest to a point.
    Rect CaretAt(std::size_t offset) const;
    std::size_t OffsetAt(Vec2 point) const;

private:
    friend class TextPlacer;

    struct Line {
        std::size_t begin, end;
        float bottom, top;
    };
    struct Caret {
        std::size_t offset;
        std::size_t line;
        float x;
    };
    struct Underline {
        Rect rect;
        std::optional<Color> color;
    };

    std::string _plain;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<Caret> _carets;
    std::vector<Underline> _underlines;
    std::vector<TextLink> _links;
    Rect _bounds;
    float _fontSize = 0;
    float _shrink = 1;
    bool _overflows = false;
    int _missingGlyphs = 0;
};

}  // namespace Engine
