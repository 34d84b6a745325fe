#include "Languages/Library/LanguageExtension.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Languages/Library/NotSupported.h"

namespace Languages::Library::LanguageExtension {
namespace {

// By the language's number.
constexpr auto Codes = std::to_array<std::string_view>({
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",    "et",    "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "in", "it", "ja", "ko", "lv", "lt",    "no",    "pl", "pt", "ro",
    "ru", "sr", "sl", "sk", "es", "sv", "tr", "th", "uk", "vi", "zh_CN", "zh-HK", "ms", "hi",
});
static_assert(Codes.size() == static_cast<std::size_t>(LocalLanguage::Hindi) + 1);

template <class To, class From>
To Namesake(From language) {
    return Engine::ParseEnum<To>(Engine::EnumName(language)).value_or(To::Unknown);
}

}  // namespace

LocalLanguage ToLocal(Device::SystemLanguage language) {
    return Namesake<LocalLanguage>(language);
}

Device::SystemLanguage ToSystem(LocalLanguage language) {
    return Namesake<Device::SystemLanguage>(language);
}

std::string_view ToCode(LocalLanguage language) {
    if (language == LocalLanguage::Unknown) return "en";
    const auto index = static_cast<std::size_t>(language);
    if (index >= Codes.size()) throw std::out_of_range("language is out of range: " + Engine::EnumName(language));
    return Codes[index];
}

std::string_view ToCode(Device::SystemLanguage language) {
    return ToCode(ToLocal(language));
}

LocalLanguage LanguageCode2Enum(std::string_view code) {
    const auto found = std::ranges::find(Codes, code);
    if (found == Codes.end()) throw NotSupported("");
    return static_cast<LocalLanguage>(found - Codes.begin());
}

}  // namespace Languages::Library::LanguageExtension
