/*
 * Walks the text once from the front, taking off either a whole tag or a single code point at a
 * time. Tags change the parser's current colours, link and style counts, and Append stamps that
 * state on the characters that follow. A Parser serves one text, since its result is moved out at
 * the end.
 */
#include "Engine/Text/RichText.h"

#include <algorithm>

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    RichText Parse(std::string_view text, bool obeyTags) {
        while (!text.empty()) {
            // The search also stops at a second '<', so in "1 < 2" followed by a tag the first '<'
            // becomes text and the tag still counts.
            const std::size_t end = obeyTags && text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Append(Strings::PopCodePoint(text));
            }
        }
        return std::move(_result);
    }

private:
    void Append(char32_t code) {
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _result.characters.push_back({code, _result.plain.size(), color, _link, _bold > 0, _underline > 0});
        Strings::AppendCodePoint(_result.plain, code);
    }

    bool Obey(std::string_view tag) {
        if (tag.starts_with('#')) return PushColor(tag);
        const std::size_t equals = tag.find('=');
        const std::string name = Strings::ToLower(Strings::Trim(tag.substr(0, equals)));
        if (equals != tag.npos) {
            const std::string_view value = Unquote(Strings::Trim(tag.substr(equals + 1)));
            if (name != "link") return name == "color" && PushColor(value);
            // A repeated id gets an entry of its own, so two links with one id stay apart. Links
            // do not nest: a new one replaces the one that is open.
            _link = static_cast<int>(_result.linkIds.size());
            _result.linkIds.emplace_back(value);
        } else if (name == "b" || name == "/b") {
            // Counted, so after two opening tags and one closing the text is still bold. Without
            // the floor at 0 a stray closing tag would cancel the next opening one.
            _bold = std::max(0, _bold + (name == "b" ? 1 : -1));
        } else if (name == "u" || name == "/u") {
            _underline = std::max(0, _underline + (name == "u" ? 1 : -1));
        } else if (name == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (name == "/link") {
            _link = -1;
        } else if (name == "br") {
            Append('\n');
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view text) {
        const auto color = Color::Parse(text);
        if (color) _colors.push_back(*color);
        return color.has_value();
    }

    RichText _result;
    std::vector<Color> _colors;
    int _link = -1;
    int _bold = 0;
    int _underline = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view text, bool obeyTags) {
    return Parser().Parse(text, obeyTags);
}

}  // namespace Engine
