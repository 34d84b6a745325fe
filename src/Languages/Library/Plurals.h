#pragma once

#include <cstdint>
#include <string_view>

namespace Languages::Library {

// The plural categories that a language may tell apart.
enum class Plurals : std::int32_t { Zero, One, Two, Few, Many, Other };

namespace PluralsExtension {

// Throws out_of_range for a value without a name.
std::string_view ToDesc(Plurals plurals);

}  // namespace PluralsExtension
}  // namespace Languages::Library
