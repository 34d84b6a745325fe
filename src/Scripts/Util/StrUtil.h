// Any thread.
#pragma once

#include <string>
#include <string_view>

namespace Quillmere::Scripts::Util::StrUtil {

// Only an ASCII letter changes. Both throw invalid_argument for an empty text.
std::string FirstToUpper(std::string_view text);
std::string FirstToLower(std::string_view text);

}  // namespace Quillmere::Scripts::Util::StrUtil
