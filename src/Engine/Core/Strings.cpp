#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Strings {
namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class T>
std::string Shortest(T value, std::chars_format format) {
    std::array<char, 48> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

template <class T>
std::string NumberToText(T value, int firstLargeExponent) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string scientific = Shortest(value, std::chars_format::scientific);
    const int exponent = *Parse<int>(std::string_view(scientific).substr(scientific.find('e') + 1));
    if (exponent < -4 || exponent >= firstLargeExponent) return ToUpper(scientific);
    return Shortest(value, std::chars_format::fixed);
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

std::size_t Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string ToText(double value) {
    return NumberToText(value, 15);
}
std::string ToText(float value) {
    return NumberToText(value, 7);
}

std::string ToFixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || following > text.size()) return Replacement;
    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < Smallest[following] || codePoint > 0x10FFFF || surrogate) return Replacement;
    text.remove_prefix(following);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    constexpr std::array<char32_t, 4> Leads = {0, 0xC0, 0xE0, 0xF0};
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(Leads[following] | codePoint >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((codePoint >> (6 * i)) & 0x3F));
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += Utf16Units(PopCodePoint(text));
    return units;
}

std::string_view CutUtf16(std::string_view text, std::size_t units) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t taken = text.size() - rest.size();
        const std::size_t needed = Utf16Units(PopCodePoint(rest));
        if (needed > units) return text.substr(0, taken);
        units -= needed;
    }
    return text;
}

std::vector<std::string_view> ChunkUtf16(std::string_view text, std::size_t units) {
    std::vector<std::string_view> chunks;
    for (; !text.empty(); text.remove_prefix(chunks.back().size())) {
        chunks.push_back(CutUtf16(text, std::max<std::size_t>(units, 2)));
    }
    return chunks;
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != text.npos;
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escape = text.size() >= 3 && text[0] == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        result += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return result;
}

}  // namespace Engine::Strings
