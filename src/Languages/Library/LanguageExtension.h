// Conversions between our languages, the device's, and their codes. Any thread.
#pragma once

#include <string_view>

#include "Device/SystemLanguage.h"
#include "Languages/Library/LocalLanguage.h"

namespace Languages::Library::LanguageExtension {

// The language of the same name, or Unknown when the other side has none.
LocalLanguage ToLocal(Device::SystemLanguage language);
Device::SystemLanguage ToSystem(LocalLanguage language);

// The library's own codes, which name the text tables. They are not ISO 639-1: Thai and Turkish are swapped, and so are
// Slovak and Slovenian. Unknown is "en"; a value without a name throws out_of_range.
std::string_view ToCode(LocalLanguage language);
std::string_view ToCode(Device::SystemLanguage language);
// The inverse of ToCode, by exact match. Throws NotSupported for any other text.
LocalLanguage LanguageCode2Enum(std::string_view code);

}  // namespace Languages::Library::LanguageExtension
