/*
 * Turns JSON text and MessagePack into trees and back, and holds the checks that the record
 * templates share. Input is parsed twice: a pass that only counts nesting, then the one that
 * builds the tree. Malformed input already fails in the first, as a FormatError.
 */
#include "Foundation/Archive/Record.h"

#include <cmath>

#include "Engine/Core/Strings.h"

namespace Foundation::Archive {
namespace {

using Engine::Json;

// A first pass that builds nothing. Copying a tree and parsing a packed one both recurse, so a deep one would overflow
// the stack.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    // Throws instead of returning false, so Validate can ignore the result of sax_parse.
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw FormatError(error.what());
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

private:
    bool Enter() {
        // Objects and arrays count alike, and the throw comes on entering, before the parser goes
        // deeper.
        Detail::CheckDepth(++_depth);
        return true;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

void Validate(std::string_view bytes, Json::input_format_t format) {
    DepthCheck check;
    Json::sax_parse(bytes, &check, format);
}

}  // namespace

// Goes through the float's text, since a plain conversion would keep its binary rounding error.
// Infinities and NaN skip the text.
double Detail::Widen(float value) {
    return std::isfinite(value) ? Engine::Strings::Parse<double>(Engine::Strings::ToText(value)).value_or(value)
                                : value;
}

void Detail::Expect(bool matches, std::string_view expected) {
    if (!matches) throw FormatError("Expected " + std::string(expected) + ".");
}

void Detail::CheckDepth(int depth) {
    constexpr int MaxDepth = 64;
    // Level 64 passes and level 65 throws.
    if (depth > MaxDepth) throw FormatError("The data is nested too deeply.");
}

Json ParseJson(std::string_view text) {
    // Must come before Validate, for which an empty text is a syntax error.
    if (Engine::Strings::Trim(text).empty()) return nullptr;
    Validate(text, Json::input_format_t::json);
    return Json::parse(text);
}

std::string PackJson(const Json& tree) {
    std::string bytes;
    Json::to_msgpack(tree, bytes);
    return bytes;
}

Json UnpackJson(std::string_view bytes) {
    Validate(bytes, Json::input_format_t::msgpack);
    return Json::from_msgpack(bytes);
}

}  // namespace Foundation::Archive
