// Time stamps: milliseconds since 1970, UTC. Any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quillmere::Scripts::Util::TimeUtil {

std::int64_t NowToUnixTimeMilliseconds();
// Throws invalid_argument for a text that is not a 64-bit whole number.
std::int64_t StringToUnixTimeMilliseconds(std::string_view timeStamp);

}  // namespace Quillmere::Scripts::Util::TimeUtil
