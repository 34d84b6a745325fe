/*
 * Turns simple HTML into blocks of rich text in a single pass, without building a tree. The text
 * is cut at each '<', so a piece holds one tag and the text after it.
 */
#include "StandIns/Html.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace StandIns {
namespace {

namespace Strings = Engine::Strings;

// Shrinks a run of blanks to one space and drops blanks at the start, so "a \n b" becomes "a b".
void AppendText(std::string& to, std::string_view text) {
    for (const char c : Strings::Replace(text, "&amp;", "&")) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank || (!to.empty() && to.back() != ' ')) to += blank ? ' ' : c;
    }
}

std::string Markup(std::string_view tag, std::string_view name) {
    if (name == "b" || name == "/b" || name == "br") return fmt::format("<{}>", name);
    if (name == "/a") return "</u></color></link>";
    if (name != "a") return "";
    // Cut at the quotes, `a href="x"` gives `a href=` and `x`, so the first quoted attribute is
    // taken as the link.
    const auto quoted = Strings::Split(tag, '"');
    return fmt::format(R"(<link="{}"><#2F6FF0><u>)", quoted.size() > 1 ? quoted[1] : "");
}

}  // namespace

std::vector<HtmlBlock> ParseHtml(std::string_view html) {
    std::vector<HtmlBlock> blocks;
    bool inBlock = false;
    // For example, "<p>Hi</p>" gives an empty piece, "p>Hi" and "/p>". The empty one has no '>'
    // and is skipped.
    for (const std::string_view piece : Strings::Split(html, '<')) {
        const auto end = piece.find('>');
        if (end == piece.npos) continue;
        const std::string_view tag = piece.substr(0, end), name = tag.substr(0, tag.find(' '));

        if (name == "h1" || name == "h2" || name == "p") {
            blocks.push_back({std::string(name)});
            inBlock = true;
        } else if (inBlock && name == '/' + blocks.back().tag) {
            blocks.back().richText = std::string(Strings::Trim(blocks.back().richText));
            inBlock = false;
        } else if (inBlock) {
            blocks.back().richText += Markup(tag, name);
        }
        // Text after an unknown tag is kept as long as a block is open. After the block's closing
        // tag it is dropped.
        if (inBlock) AppendText(blocks.back().richText, piece.substr(end + 1));
    }
    return blocks;
}

}  // namespace StandIns
