// A digest for making keys, not for security. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace VeltraMediation::Core {

// 32 upper-case hexadecimal digits. The text is taken as ASCII, with "?" for any other character.
std::string Md5Hex(std::string_view text);

}  // namespace VeltraMediation::Core
