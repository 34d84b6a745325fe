// As much of HTML as the shipped pages use. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace StandIns {

struct HtmlBlock {
    std::string tag;  // "h1", "h2" or "p".
    std::string richText;

    bool operator==(const HtmlBlock&) const = default;
};

// The headings and paragraphs, with bold text and links as a Label's markup. All else is dropped.
std::vector<HtmlBlock> ParseHtml(std::string_view html);

}  // namespace StandIns
