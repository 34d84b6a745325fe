/*
 * Takes a URI apart from left to right: each step cuts its piece off the front of a view with
 * TakeUntil or Skip and leaves the rest to the next. What follows "#" is dropped.
 */
#include "Engine/Net/Uri.h"

#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

// Takes off what comes before the first of `stops`, which stays.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, find_first_of gives npos and the whole text is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string Decode(std::string_view text) {
    // The plus goes first, so "a+b%2Bc" becomes "a b+c" and the encoded plus survives.
    return Strings::PercentDecode(Strings::Replace(text, "+", " "));
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = Strings::Trim(text);
    Uri uri;
    uri.scheme = Strings::ToLower(TakeUntil(text, ":"));
    if (!Skip(text, ":") || uri.scheme.empty() || uri.scheme[0] < 'a' ||
        uri.scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") != std::string::npos) {
        return std::nullopt;
    }

    if (Skip(text, "//")) {
        std::string_view authority = TakeUntil(text, "/?#");
        // Drops "user@". Without an "@", npos + 1 wraps to 0 and nothing goes.
        authority.remove_prefix(authority.rfind('@') + 1);
        uri.host = Strings::ToLower(TakeUntil(authority, ":"));
        if (Skip(authority, ":") && !authority.empty()) {
            uri.port = Strings::Parse<std::uint16_t>(authority);
            if (!uri.port) return std::nullopt;
        }
    }
    uri.path = TakeUntil(text, "?#");

    if (!Skip(text, "?")) return uri;
    for (std::string_view pair : Strings::Split(TakeUntil(text, "#"), '&')) {
        if (pair.empty()) continue;
        const std::string_view name = TakeUntil(pair, "=");
        // "a=b=c" gives the value "b=c", and a bare "a" an empty one.
        Skip(pair, "=");
        uri.query.emplace_back(Decode(name), Decode(pair));
    }
    return uri;
}

std::optional<std::string> Uri::QueryValue(std::string_view name) const {
    std::optional<std::string> result;
    for (const auto& [key, value] : query) {
        // Repeated names are joined in order: "a=1&a=2" gives "1,2".
        if (key == name) result = result ? *result + ',' + value : value;
    }
    return result;
}

}  // namespace Engine
