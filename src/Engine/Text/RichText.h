// A text with its tags taken out and applied to its characters. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct RichText {
    struct Character {
        char32_t code = 0;
        // Into `plain`.
        std::size_t offset = 0;
        std::optional<Color> color;
        // Into `linkIds`, or -1.
        int link = -1;
        bool bold = false;
        bool underline = false;
    };

    // Unknown and malformed tags stay as text; a closing tag with nothing to close is dropped.
    static RichText Parse(std::string_view text, bool obeyTags);

    // Always well-formed UTF-8.
    std::string plain;
    std::vector<Character> characters;
    std::vector<std::string> linkIds;
};

}  // namespace Engine
