/*
 * Shapes a text run by run into clusters of glyphs and wraps those into lines. The constructor
 * splits the characters by face and script, lets HarfBuzz shape each run, and then asks ICU where
 * lines may start. Runs are shaped in text order and from left to right, so the clusters keep the
 * order of the characters, which Wrap depends on. Wrap changes nothing and can be called again for
 * other widths.
 */
#include "Engine/Text/ShapedText.h"

#include <map>
#include <memory>
#include <stdexcept>

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

namespace Engine {
namespace {

constexpr float BoldThickening = 0.015f;
constexpr float TabAdvance = 1;

bool IsControl(char32_t code) {
    return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsMark(char32_t code) {
    return U_GET_GC_MASK(code) & U_GC_M_MASK;
}

UScriptCode ScriptOf(char32_t code) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(code, &status);
}

icu::BreakIterator& LineBreaker(const std::string& language) {
    // One breaker per language is kept for good. It holds on to the text it was last given, so
    // each use must begin with setText, and two uses must not overlap.
    static auto& breakers = *new std::map<std::string, std::unique_ptr<icu::BreakIterator>>;
    auto& breaker = breakers[language];
    if (!breaker) {
        // Strict, so that no line starts with a small kana or a lengthening mark.
        UErrorCode status = U_ZERO_ERROR;
        breaker.reset(icu::BreakIterator::createLineInstance((language + "@lb=strict").c_str(), status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No rules for line breaks: ") + u_errorName(status));
    }
    return *breaker;
}

// By byte of the text.
std::vector<bool> FindBreaks(const std::string& text, const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    // The view counts in bytes of the UTF-8 text, so the breaks need no conversion: "ab cd" gives
    // 3 and 5. The end is reported too, hence the extra element.
    const icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), text.size(), &status));
    icu::BreakIterator& breaker = LineBreaker(language);
    breaker.setText(view.getAlias(), status);
    std::vector<bool> breaks(text.size() + 1);
    for (int offset = breaker.next(); offset != icu::BreakIterator::DONE; offset = breaker.next())
        breaks[offset] = true;
    return breaks;
}

// The standard lets Korean break between any two syllables; in short texts that reads badly.
bool IsInsideKoreanWord(char32_t before, char32_t after) {
    return ScriptOf(after) == USCRIPT_HANGUL && u_isalnum(before);
}

struct Run {
    std::size_t begin;
    std::size_t end;
    const Font::Face* face;
    UScriptCode script;
};

// Stretches of one face and script. Marks stay with their letter's face when it has them.
std::vector<Run> FindRuns(const RichText& text, const Font& font) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        const char32_t code = text.characters[i].code;
        Run* last = runs.empty() ? nullptr : &runs.back();
        const Font::Face* face = nullptr;
        if (last && (IsControl(code) || (IsMark(code) && last->face->typeface->Has(code)))) face = last->face;
        if (!face && !IsControl(code)) face = font.FaceFor(code);
        // A character that no face has also goes to the primary face, where it comes out as glyph
        // 0 and is counted as missing.
        if (!face) face = &font.Primary();

        const UScriptCode script = ScriptOf(code);
        // Common and inherited scripts, such as those of spaces and digits, join either neighbour:
        // a run that starts with "(" takes the script of its first letter.
        const bool neutral = script <= USCRIPT_INHERITED;
        if (last && last->face == face && (neutral || last->script <= USCRIPT_INHERITED || last->script == script)) {
            last->end = i + 1;
            if (!neutral) last->script = script;
        } else {
            runs.push_back({i, i + 1, face, script});
        }
    }
    return runs;
}

void ShapeRun(const RichText& text, const Run& run, const std::string& language, ShapedText& result) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster number is the index into the rich text. HarfBuzz gives glyphs that belong
    // together the lowest of their numbers, which is how a letter's marks end up in its cluster.
    for (std::size_t i = run.begin; i < run.end; ++i) hb_buffer_add(buffer, text.characters[i].code, i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    // Fills in only what is unset, here the script. The direction has to be set before, or a
    // right-to-left script would return its clusters in reverse.
    hb_buffer_guess_segment_properties(buffer);
    // A ligature would hide a caret position, and could span a change of colour.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    Typeface& typeface = *run.face->typeface;
    hb_shape(typeface.Shaper(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float em = Typeface::ShapingScale;
    for (unsigned i = 0; i < count; ++i) {
        const RichText::Character& character = text.characters[glyphs[i].cluster];
        const float thicken = run.face->thicken + (character.bold ? BoldThickening : 0);
        if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) {
            result.clusters.push_back({.character = glyphs[i].cluster,
                                       .firstShape = result.shapes.size(),
                                       .advance = character.code == '\t' ? TabAdvance : 0,
                                       .blank = u_isWhitespace(character.code) || IsControl(character.code),
                                       .newline = character.code == '\n'});
        }
        // Skips only after the cluster is made: a newline still needs one for wrapping and carets,
        // and a tab keeps its fixed advance, but no glyph is drawn or counted as missing.
        if (IsControl(character.code)) continue;

        ShapedText::Cluster& cluster = result.clusters.back();
        const GlyphShape& shape = typeface.Shape(glyphs[i].codepoint);
        if (shape.box != Rect{}) {
            const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em;
            result.shapes.push_back({&shape, offset + Vec2(cluster.advance, 0), thicken});
            ++cluster.shapeCount;
        }
        cluster.advance += positions[i].x_advance / em;
        if (glyphs[i].codepoint == 0) ++result.missingGlyphs;
        // Thickened strokes grow on both sides, so the cluster is widened once, after its last
        // glyph: bold adds 2 * 0.015 = 0.03 em.
        if (i + 1 == count || glyphs[i + 1].cluster != glyphs[i].cluster) cluster.advance += 2 * thicken;
    }
}

}  // namespace

ShapedText::ShapedText(const RichText& text, const Font& font) {
    for (const Run& run : FindRuns(text, font)) ShapeRun(text, run, font.Language(), *this);
    if (clusters.size() < 2) return;

    const std::vector<bool> breaks = FindBreaks(text.plain, font.Language());
    for (std::size_t i = 1; i < clusters.size(); ++i) {
        const RichText::Character& character = text.characters[clusters[i].character];
        const char32_t before = text.characters[clusters[i - 1].character].code;
        clusters[i].mayStartLine = breaks[character.offset] && !IsInsideKoreanWord(before, character.code);
    }
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    Line line;
    // The line as it would be if it ended at the latest place allowed.
    std::optional<Line> atBreak;
    float pen = 0;
    const auto finish = [&](Line finished) {
        lines.push_back(finished);
        line = {finished.end, finished.end, finished.end};
        atBreak.reset();
        pen = 0;
    };

    while (line.end < clusters.size()) {
        const Cluster& cluster = clusters[line.end];
        // False until something visible is on the line, so the first visible cluster is taken even
        // if it is too wide. Otherwise the loop would never move on.
        const bool started = line.visibleEnd > line.begin;
        if (started && cluster.mayStartLine) atBreak = line;
        if (started && !cluster.blank && pen + cluster.advance > width) {
            line.cutsWord = true;
            // With a width of 5 and advances of 1, "aaa bbb" overflows at the second b. The copy
            // taken before the first b ends the line after the blank, with a width of 3, and the
            // loop resumes at the first b. That copy was made before cutsWord was set, so only a
            // line without such a place is marked as cut.
            finish(atBreak.value_or(line));
            continue;
        }
        pen += cluster.advance;
        ++line.end;
        if (!cluster.blank) {
            line.visibleEnd = line.end;
            line.width = pen;
        }
        // The newline belongs to the line that it ends, and a text that ends with one gets an
        // empty last line.
        if (cluster.newline) finish(line);
    }
    lines.push_back(line);
    return lines;
}

}  // namespace Engine
