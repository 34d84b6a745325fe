/*
 * Reduces text to one byte for each code point and digests those bytes.
 */
#include "VeltraMediation/Core/Utils/Md5.h"

#include <md5.h>

#include "Engine/Core/Strings.h"

namespace VeltraMediation::Core {

std::string Md5Hex(std::string_view text) {
    std::vector<std::uint8_t> ascii;
    while (!text.empty()) {
        const char32_t character = Engine::Strings::PopCodePoint(text);
        // "é" and "ü" both become "?", so texts that differ only there share a digest.
        ascii.push_back(character < 0x80 ? character : '?');
    }
    char digest[MD5_DIGEST_STRING_LENGTH];
    return Engine::Strings::ToUpper(MD5Data(ascii.data(), ascii.size(), digest));
}

}  // namespace VeltraMediation::Core
