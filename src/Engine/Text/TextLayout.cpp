/*
 * Fits a text into a box, and then draws it and answers for its links and carets. Build makes a
 * TextPlacer, which parses and shapes the text once, tries font sizes by wrapping the same shapes
 * anew, and writes lines, glyphs, carets, underlines and link areas at the chosen size. Draw and
 * the queries work from these stored results alone, without the style.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Render/QuadBatch.h"
#include "Engine/Text/ShapedText.h"

namespace Engine {
namespace {

// In ems, and the same for every face, so that a label sits alike in all languages. Capitals come out centred.
constexpr float Ascent = 0.97f;
constexpr float Descent = 0.23f;
constexpr float LinePitch = 1.25f;
constexpr float TallLinePitch = 1.42f;
constexpr float UnderlineTop = -0.11f;
constexpr float UnderlineBottom = -0.19f;

// In ems. A box that was sized by Measure must not fail its text over a rounding.
constexpr float Slack = 0.002f;

// Thai and Vietnamese stack marks above and below their letters.
bool IsTall(const RichText::Character& character) {
    // One such character anywhere widens the pitch of the whole text, so its lines stay evenly
    // spaced.
    const char32_t code = character.code;
    return (code >= 0x0E00 && code <= 0x0E7F) || (code >= 0x1EA0 && code <= 0x1EF9);
}

}  // namespace

// Fits one text into a box, and fills a layout with it.
class TextPlacer {
public:
    TextPlacer(std::string_view text, const TextStyle& style)
        : _style(style),
          _text(RichText::Parse(text, style.richText)),
          _shaped(_text, *(style.font ? style.font : Font::Default())),
          _pitch((std::ranges::any_of(_text.characters, IsTall) ? TallLinePitch : LinePitch) * style.lineSpacing) {}

    // Wraps the text at that font size, and gives its extent.
    Vec2 Arrange(float fontSize, float width) {
        // The size and the lines are kept for later steps, so they belong to whichever size was
        // tried last. Two lines at size 20 and a pitch of 1.25 are (1.2 + 1.25) * 20 = 49 high.
        _size = fontSize;
        _lines = _shaped.Wrap(_style.wrap ? width / fontSize + Slack : std::numeric_limits<float>::infinity());
        const float widest = std::ranges::max(_lines, {}, &ShapedText::Line::width).width;
        return Vec2(widest, Ascent + Descent + _pitch * (_lines.size() - 1)) * fontSize;
    }

    void Place(Rect box, TextLayout& layout) {
        const bool fits = Shrink(box.Size());
        // The search may have ended on a size that was rejected, so the lines are made again for
        // the chosen one.
        const Vec2 extent = Arrange(_size, box.Size().x);
        // Alignment values of 0, 1 and 2 put none, half or all of the free room before the text.
        // The vertical share is turned round because y runs up, so 0 means the top.
        const Vec2 share(static_cast<int>(_style.align) / 2.f, 1 - static_cast<int>(_style.verticalAlign) / 2.f);
        const Vec2 corner = box.min + (box.Size() - extent) * share;

        layout._plain = _text.plain;
        layout._bounds = {corner, corner + extent};
        layout._fontSize = _size;
        layout._shrink = _size / _style.fontSize;
        // A cut word alone is no overflow: the text must also reach past the box.
        layout._overflows = !fits && !_shaped.shapes.empty() && !Holds(box.Size(), extent);
        layout._missingGlyphs = _shaped.missingGlyphs;
        layout._glyphs.reserve(_shaped.shapes.size());
        for (const std::string& id : _text.linkIds) layout._links.push_back({id});

        float baseline = layout._bounds.max.y - Ascent * _size;
        for (const ShapedText::Line& line : _lines) {
            PlaceLine(line, {box.min.x + (box.Size().x - line.width * _size) * share.x, baseline}, layout);
            baseline -= _pitch * _size;
        }
    }

private:
    // Arrange lets a line exceed the width by one Slack, so the check must allow more than that;
    // at size 20 it allows 0.08.
    bool Holds(Vec2 room, Vec2 extent) const { return glm::all(glm::lessThanEqual(extent, room + 2 * Slack * _size)); }

    // A smaller size is better than a cut word.
    bool Fits(float fontSize, Vec2 room) {
        // Arrange has to run first, because it sets the size that Holds reads and the lines that
        // are searched for cuts.
        return Holds(room, Arrange(fontSize, room.x)) && std::ranges::none_of(_lines, &ShapedText::Line::cutsWord);
    }

    // Settles on the largest size that fits, or else the smallest allowed.
    bool Shrink(Vec2 room) {
        if (Fits(_style.fontSize, room)) return true;
        float low = _style.minFontSize;
        float high = _style.fontSize;
        if (low <= 0 || low >= high || !Fits(low, room)) return false;
        // At each step low is known to fit and high is known not to. Eight halvings narrow a range
        // of 16 to 16 / 256 = 0.0625.
        for (int step = 0; step < 8; ++step) {
            const float middle = (low + high) / 2;
            (Fits(middle, room) ? low : high) = middle;
        }
        _size = low;
        return true;
    }

    std::size_t OffsetOf(std::size_t cluster) const {
        return cluster < _shaped.clusters.size() ? _text.characters[_shaped.clusters[cluster].character].offset
                                                 : _text.plain.size();
    }

    void PlaceLine(const ShapedText::Line& line, Vec2 pen, TextLayout& layout) const {
        const std::size_t lineIndex = layout._lines.size();
        const float bottom = pen.y - Descent * _size;
        const float top = pen.y + Ascent * _size;
        layout._lines.push_back({OffsetOf(line.begin), OffsetOf(line.visibleEnd), bottom, top});

        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Cluster& cluster = _shaped.clusters[i];
            const RichText::Character& character = _text.characters[cluster.character];
            const float right = pen.x + cluster.advance * _size;
            // Blanks at the end of a line get a caret too. Carets are added in text order, which
            // the binary search in CaretAt needs.
            layout._carets.push_back({character.offset, lineIndex, pen.x});

            for (const auto& placed : std::span(_shaped.shapes).subspan(cluster.firstShape, cluster.shapeCount)) {
                const Vec2 origin = pen + placed.offset * _size;
                const Rect rect{origin + placed.shape->box.min * _size, origin + placed.shape->box.max * _size};
                layout._glyphs.push_back(
                    {Quad::Of(rect).corners, pen.y, character.color, placed.thicken, placed.shape});
            }
            if (i < line.visibleEnd && character.underline) {
                const Rect rect{{pen.x, pen.y + UnderlineBottom * _size}, {right, pen.y + UnderlineTop * _size}};
                layout._underlines.push_back({rect, character.color});
            }
            if (i < line.visibleEnd && character.link >= 0) {
                std::vector<Rect>& areas = layout._links[character.link].areas;
                // A link that goes on to another line meets a different top and starts a new area;
                // on the same line the last area is stretched to the right.
                if (areas.empty() || areas.back().max.y != top) areas.push_back({{pen.x, bottom}, {right, top}});
                areas.back().max.x = right;
            }
            pen.x = right;
        }
        // The end of the text has a caret of its own, so even an empty text has one.
        if (&line == &_lines.back()) layout._carets.push_back({_text.plain.size(), lineIndex, pen.x});
    }

    // Only a reference, so the style must outlive the placer. The rich text must stay declared
    // before the shaped text and the pitch, which are built from it.
    const TextStyle& _style;
    RichText _text;
    ShapedText _shaped;
    float _pitch;
    float _size = 0;
    std::vector<ShapedText::Line> _lines;
};

void TextLayout::Build(std::string_view text, const TextStyle& style, Rect box) {
    // Made before the content is cleared, so the text may be a view of this layout's own plain
    // text.
    TextPlacer placer(text, style);
    *this = {};
    placer.Place(box, *this);
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    return TextPlacer(text, style).Arrange(style.fontSize, width);
}

void TextLayout::Draw(QuadBatch& batch, const TextPaint& paint) const {
    // From ems to the scale of a field's values. Edges keep clear of its low end, where the quad would show.
    constexpr float perEm = GlyphShape::Resolution / QuadBatch::DistanceRange;
    constexpr float lowestEdge = 0.06f;
    const auto drawLayer = [&](Vec2 offset, float grow, float blur, const auto& colorOf) {
        for (const Glyph& glyph : _glyphs) {
            const GlyphShape::Placement& placement = glyph.shape->Place();
            Quad quad{glyph.corners, placement.uv};
            for (Vec3& corner : quad.corners) corner += Vec3(offset * _shrink, 0);
            quad.colors.fill(colorOf(glyph.color));
            // The shape's edge is at 0.5, and lower values lie further out. The growth shrinks
            // with the text: a width of 2 at size 40, shrunk to 20, is 2 * 0.5 / 20 = 0.05 em, the
            // same as 2 / 40.
            const float edge = std::max(lowestEdge, 0.5f - (glyph.thicken + grow * _shrink / _fontSize) * perEm);
            const float softness = std::min(blur * _shrink / _fontSize * perEm, 2 * (edge - lowestEdge));
            batch.AddDistanceField(quad, *placement.texture, edge, softness);
        }
    };

    // Whole layers in turn, so that no outline covers the glyph beside it. In a fade the lower ones go first, or they
    // would darken the face that lets them through.
    const float opacity = paint.color.a * batch.tint.a;
    const auto beneath = [&](Color color) {
        // With a paint alpha of 0.5 and a tint alpha of 1, the face is drawn at 0.5 but an opaque
        // shadow at 0.5 * 0.5 = 0.25.
        return [faded = color.WithAlpha(color.a * paint.color.a * opacity)](const auto&) { return faded; };
    };
    const auto face = [&](const std::optional<Color>& tagged) {
        return tagged ? tagged->WithAlpha(tagged->a * paint.color.a) : paint.color;
    };
    if (opacity <= 0) return;
    if (paint.shadowColor.a > 0) {
        drawLayer(paint.shadowOffset, paint.outlineWidth, paint.shadowSoftness, beneath(paint.shadowColor));
    }
    if (paint.outlineWidth > 0) drawLayer({0, 0}, paint.outlineWidth, 0, beneath(paint.outlineColor));
    drawLayer({0, 0}, 0, 0, face);
    for (const Underline& underline : _underlines) batch.AddRect(underline.rect, face(underline.color));
}

std::string_view TextLayout::LineText(int line) const {
    return std::string_view(_plain).substr(_lines.at(line).begin, _lines[line].end - _lines[line].begin);
}

int TextLayout::LinkAt(Vec2 point) const {
    const auto found = std::ranges::find_if(_links, [&](const TextLink& link) {
        return std::ranges::any_of(link.areas, [&](Rect area) { return area.Contains(point); });
    });
    return found == _links.end() ? -1 : static_cast<int>(found - _links.begin());
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    if (_carets.empty()) return {};
    // Takes the last caret at or before the offset, so a byte inside a character or cluster gives
    // the caret at its start: with carets at 0, 1 and 4, offset 3 gives 1. The first caret is at
    // 0, so there is one to step back to.
    const Caret& caret = *std::prev(std::ranges::upper_bound(_carets, offset, {}, &Caret::offset));
    return {{caret.x, _lines[caret.line].bottom}, {caret.x, _lines[caret.line].top}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto nearest = std::ranges::min_element(_carets, {}, [&](const Caret& caret) {
        const Line& line = _lines[caret.line];
        // The line is chosen first and the place along it second, so a point far to the right of a
        // short line stays on that line.
        return std::pair(std::abs((line.bottom + line.top) / 2 - point.y), std::abs(caret.x - point.x));
    });
    return nearest == _carets.end() ? 0 : nearest->offset;
}

}  // namespace Engine
