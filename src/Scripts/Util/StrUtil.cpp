/*
 * Changes the case of a text's first byte and appends the rest as it was, so "levelUp" becomes
 * "LevelUp". Both functions share one helper that takes the case function as a pointer.
 */
#include "Scripts/Util/StrUtil.h"

#include <stdexcept>

#include "Engine/Core/Strings.h"

namespace Quillmere::Scripts::Util::StrUtil {

namespace {

std::string ChangeFirst(std::string_view text, std::string (*change)(std::string_view)) {
    if (text.empty()) throw std::invalid_argument("The text is empty.");
    return change(text.substr(0, 1)).append(text.substr(1));
}

}  // namespace

std::string FirstToUpper(std::string_view text) {
    return ChangeFirst(text, Engine::Strings::ToUpper);
}

std::string FirstToLower(std::string_view text) {
    return ChangeFirst(text, Engine::Strings::ToLower);
}

}  // namespace Quillmere::Scripts::Util::StrUtil
