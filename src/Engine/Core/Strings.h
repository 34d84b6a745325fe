// The text conventions: UTF-8 everywhere, and nothing that depends on the locale. Any thread.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Strings {

// The shortest text that reads back as the same number: "4", "0.8", "0.0005". Very large and very small numbers get
// an exponent ("1E+21", "1E-05"); the rest are "NaN", "Infinity" and "-Infinity".
std::string ToText(double value);
std::string ToText(float value);
// "True" or "False".
std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return std::to_string(value);
}
// With exactly `decimals` places.
std::string ToFixed(double value, int decimals);

std::string_view Trim(std::string_view text);

// The whole text as a number, allowing blanks around it and a leading "+". Nothing when it is none or out of range.
template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t PopCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

// Limits on length are counted in UTF-16 units, and a cut never splits a character.
std::size_t Utf16Length(std::string_view text);
std::string_view CutUtf16(std::string_view text, std::size_t units);
// Consecutive cuts of at most `units`, which is 2 or more. None for an empty text.
std::vector<std::string_view> ChunkUtf16(std::string_view text, std::size_t units);

// Everything but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace Engine::Strings
