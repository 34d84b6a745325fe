/*
 * Lays out short texts in boxes and checks the lines, sizes, glyphs, links and carets that come
 * out. Box widths are taken from measured text, not from fixed numbers, so the tests do not depend
 * on the exact widths of a font. Most tests use size 100, which also makes the expected sizes easy
 * to work out. The box starts at the origin and y points up, so the top of the text is at the
 * larger y.
 */
#include "Engine/Text/TextLayout.h"
#include "Support/Support.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TextLayout Build(std::string_view text, Vec2 size, TextStyle style = {.fontSize = 100}) {
    TextLayout layout;
    layout.Build(text, style, {{0, 0}, size});
    return layout;
}

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (int i = 0; i < layout.LineCount(); ++i) lines.emplace_back(layout.LineText(i));
    return lines;
}

TEST(TextLayout, WrapsWhereEachLanguageAllows) {
    // Spaces at a break are dropped. \r\n and \n each end a line, so a text that ends in one has
    // an empty last line. A word wider than the box is broken between its letters. Thai has no
    // spaces between words and is still broken only between them.
    const struct {
        std::string text;
        // The box is just as wide as this.
        std::string room;
        // Some marks may not begin a line. "同じ色です" fits exactly, but the 。 after it would then
        // start the next line, so す moves down with it. The same goes for ー in ゲーム and for ！ after
        // 關.
        std::vector<std::string> lines;
    } cases[] = {
        {"Sort the   nuts", "Sort the", {"Sort the", "nuts"}},
        {"one\r\n\ntwo\n", "one two", {"one", "", "two", ""}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"Отличная работа", "Отличная раб", {"Отличная", "работа"}},
        {"同じ色です。次へ", "同じ色です", {"同じ色で", "す。次へ"}},
        {"次のゲーム", "次のゲ", {"次の", "ゲーム"}},
        {"다음 레벨로", "다음 레벨", {"다음", "레벨로"}},
        {"恭喜過關！繼續", "恭喜過關", {"恭喜過", "關！繼續"}},
        {"ยินดีต้อนรับ", "ยินดีต้อ", {"ยินดี", "ต้อนรับ"}},
        {"ที่ที่", "", {"ที่", "ที่"}},
        {"", "a", {""}},
    };
    for (const auto& [text, room, lines] : cases) {
        // An empty room gives a box of no width. Each line still takes one character, together
        // with the marks above it, so the layout comes to an end.
        EXPECT_EQ(Lines(Build(text, {TextLayout::Measure(room, {.fontSize = 100}).x, 1000})), lines) << text;
    }
}

TEST(TextLayout, EveryFontShowsEveryLanguage) {
    for (const std::string name : {"Common", "Japanese", "Korean", "TraditionalChinese", "Thai"}) {
        const TextStyle style{.font = Assets::Load<Font>("fonts/" + name)};
        const auto text =
            "Français œ ß ¿ñ? ãõ İığş ĳ Tiếng Việt ữ Русский ё 日本語カな 한국어 繁體中文 简体 ไทยน้ำ ★✓→…\t\u200B\n";
        // The tab, the zero width space and the newline have nothing to show and must not count as
        // missing.
        EXPECT_EQ(Build(text, {900, 900}, style).MissingGlyphs(), 0) << name;
        // U+13000 is an Egyptian hieroglyph, which none of these fonts has. It counts once, and
        // the letters beside it do not.
        EXPECT_EQ(Build("a\U00013000b", {900, 900}, style).MissingGlyphs(), 1) << name;
    }
}

TEST(TextLayout, ShrinksNoMoreThanNeededAndRatherThanCutAWord) {
    const float full = TextLayout::Measure("Einstellungen", {.fontSize = 100}).x;
    const TextStyle style{.fontSize = 100, .minFontSize = 40};
    EXPECT_EQ(Build("Einstellungen", {full, 500}, style).FontSize(), 100);

    // The word would fit in two pieces at size 100, but shrinking it to about 50 keeps it whole.
    const TextLayout half = Build("Einstellungen", {full / 2, 500}, style);
    EXPECT_NEAR(half.FontSize(), 50, 0.5);
    EXPECT_EQ(half.LineCount(), 1);
    EXPECT_FALSE(half.Overflows());

    // Whole, the word would need size 25, below the minimum of 40. It stays at 40, and a height of
    // 60 has no room for a second line.
    const TextLayout tight = Build("Einstellungen", {full / 4, 60}, style);
    EXPECT_EQ(tight.FontSize(), 40);
    EXPECT_TRUE(tight.Overflows());
    // Without wrapping and without a smaller size to fall back on, the word sticks out at the
    // side.
    EXPECT_TRUE(Build("Einstellungen", {full / 2, 500}, {.fontSize = 100, .wrap = false}).Overflows());
}

TEST(TextLayout, AlignsInItsBox) {
    const Vec2 box(1000, 500);
    const Rect topLeft = Build("Go", box, {.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top}).Bounds();
    EXPECT_LT(glm::distance(Vec2(topLeft.min.x, topLeft.max.y), Vec2(0, 500)), 0.01f);
    // The space at the end does not count, so the o and not the space touches the right edge.
    const Rect bottomRight =
        Build("Go ", box, {.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom}).Bounds();
    EXPECT_LT(glm::distance(Vec2(bottomRight.max.x, bottomRight.min.y), Vec2(1000, 0)), 0.01f);

    // Only the H makes a glyph; the space just takes up room. The middle of the capital itself has
    // to lie at half of the 500.
    const TextLayout centred = Build(" H", box);
    ASSERT_EQ(centred.Glyphs().size(), 1u);
    EXPECT_NEAR((centred.Glyphs()[0].corners[0].y + centred.Glyphs()[0].corners[2].y) / 2, 250, 2);
}

TEST(TextLayout, ObeysItsTagsAndShowsOthers) {
    // Tags may be in capitals, and closing tags that match nothing vanish. Unknown tags and
    // malformed colours stay as text, and in "<<b>y>" only the inner tag is obeyed. A byte that is
    // not valid UTF-8 becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><U>b</U><br>c</color></b>", "ab\nc"},
        {"1 < 2 <i>x</i> <<b>y> <#GG0000> <color=> <", "1 < 2 <i>x</i> <y> <#GG0000> <color=> <"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Build(text, {9000, 900}).PlainText(), plain);
    EXPECT_EQ(Build("<b>a", {900, 900}, {.richText = false}).PlainText(), "<b>a");

    const TextLayout layout = Build(R"(a<#FF0000>b<color="#0000FF">c</color>d</color><b>e)", {900, 900});
    std::vector<std::optional<Color>> colors;
    for (const Glyph& glyph : layout.Glyphs()) colors.push_back(glyph.color);
    const Color red = Color::Hex(0xFF0000);
    // Closing the blue goes back to the red around it, and closing that goes back to no colour of
    // its own, which leaves the glyph without a value.
    EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color::Hex(0x0000FF), red, std::nullopt));
    // The fifth glyph is the bold e: bold shows as thicker strokes.
    EXPECT_GT(layout.Glyphs()[4].thicken, layout.Glyphs()[0].thicken);
}

TEST(TextLayout, FindsLinksAcrossLines) {
    const TextLayout layout = Build("See <link=\"terms\">our\nterms</link> or <link=privacy>this</link>", {2000, 900});
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_EQ(layout.Links()[0].id, "terms");
    EXPECT_EQ(layout.Links()[1].id, "privacy");
    std::vector<int> links;
    // Asks at the centre of each glyph. Spaces and the newline have none, so there are 3 for See,
    // 8 for the link on two lines, 2 for or and 4 for this.
    for (const Glyph& glyph : layout.Glyphs())
        links.push_back(layout.LinkAt((glyph.corners[0] + glyph.corners[2]) / 2.f));
    EXPECT_THAT(links, ElementsAre(-1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 1, 1, 1, 1));
}

TEST(TextLayout, CaretsLieBetweenWholeCharacters) {
    const TextLayout layout = Build("fi日\nที่", {900, 900});
    // Offsets count bytes: f and i take one each, 日 three and the newline one. The Thai letter
    // starts at 6 and its two marks at 9 and 12, so 15 is the end.
    for (const std::size_t offset : {0, 1, 2, 5, 6, 15}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    }
    EXPECT_EQ(layout.CaretAt(9), layout.CaretAt(6)) << "a mark belongs to its letter";
    // An empty text still has a caret as tall as a line, so an empty input field can show one.
    EXPECT_GT(Build("", {900, 900}).CaretAt(0).Size().y, 100);
}

TEST(Font, OneThatIsNotInstalledIsNamedInTheError) {
    // The face does not exist. The error must name both the file that asks for it and the face.
    Testing::WriteAsset("fonts/Odd.json", R"({"faces": [{"name": "Nowhere-Bold"}]})");
    EXPECT_THAT([] { Assets::Load<Font>("fonts/Odd"); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                             HasSubstr("fonts/Odd.json"), HasSubstr("Nowhere-Bold"))));
}

}  // namespace
}  // namespace Engine
