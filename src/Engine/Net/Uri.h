// An absolute URI of the form scheme://authority/path?query#fragment. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Uri {
    // Nothing for a text without a well-formed scheme or port. Blanks around it are ignored.
    static std::optional<Uri> Parse(std::string_view text);

    // Of a name that is given several times, the values joined by ",".
    std::optional<std::string> QueryValue(std::string_view name) const;

    std::string scheme;  // In lower case.
    std::string host;    // In lower case; empty without "//".
    std::optional<int> port;
    std::string path;  // As written.
    // Decoded, with "+" for a blank.
    std::vector<std::pair<std::string, std::string>> query;
};

}  // namespace Engine
