/*
 * Maps a plural category to its text by position, so the array has to follow the order of Plurals.
 */
#include "Languages/Library/Plurals.h"

#include <array>
#include <stdexcept>

namespace Languages::Library::PluralsExtension {

std::string_view ToDesc(Plurals plurals) {
    static constexpr std::array Descriptions{"0", "1", "2", "few", "many", "other"};
    // A negative value becomes a huge index here, so the one comparison covers both ends.
    const auto index = static_cast<std::size_t>(plurals);
    if (index >= Descriptions.size()) throw std::out_of_range("plurals is out of range");
    return Descriptions[index];
}

}  // namespace Languages::Library::PluralsExtension
