/*
 * Answers lookups of texts and pictures from the two halves of a generated module. Plain lookups
 * go straight to the delegate. A text with arguments is found in the map of operations, its
 * arguments are converted one by one to the types that the operation declares, and the operation
 * then makes the text. Input that does not fit gives an empty text, while a broken module, an
 * unparsable number or an operation without a result throws.
 */
#include "Languages/Library/LocaleRuntime.h"

#include <algorithm>
#include <concepts>
#include <stdexcept>

#include "Engine/Core/Strings.h"

namespace Languages::Library {
namespace {

namespace Strings = Engine::Strings;
using Argument = LocaleOperation::Argument;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Whether there is a point between two digits anywhere in the text.
bool HasDecimal(std::string_view text) {
    // Starting at 1 and stopping one short keeps both neighbours inside the text. The test adds to
    // i because size() - 1 would wrap round for an empty text.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) return true;
    }
    return false;
}

// Nothing when the text does not look like a T.
template <class T>
std::optional<Argument> Convert(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        if (text.empty()) return std::nullopt;
        // Any text other than "true", in whatever case, counts as false, so "yes" gives false and
        // not an empty result.
        return Strings::ToLower(text) == "true";
    } else if constexpr (std::same_as<T, char32_t>) {
        if (Strings::Utf16Length(text) != 1) return std::nullopt;
        return Strings::PopCodePoint(text);
    } else {
        // A whole number needs just one digit somewhere, but a float or double needs a point
        // between digits: "2.5" passes, while "2" and ".5" give nothing.
        if (!(std::integral<T> ? std::ranges::any_of(text, IsDigit) : HasDecimal(text))) return std::nullopt;
        if (const auto number = Strings::Parse<T>(text)) return *number;
        throw std::invalid_argument("Not a number: " + std::string(text));
    }
}

}  // namespace

LocaleRuntime& LocaleRuntime::Instance() {
    // Never deleted, so it can still be used while other statics are being destroyed. If the
    // constructor throws, the next call tries again.
    static auto& instance = *new LocaleRuntime(FindGeneratedModule());
    return instance;
}

LocaleRuntime::LocaleRuntime(GeneratedModule module) {
    if (!module.locale || !module.runtime) {
        throw std::runtime_error("Can't find class for name Languages.Generated.LanguageRuntime");
    }
    _localeType = std::move(*module.locale);
    _delegate = std::move(module.runtime);
}

LocalLanguage LocaleRuntime::GetDefaultLanguage() const {
    return _delegate->GetDefaultLanguage();
}

std::optional<std::string> LocaleRuntime::FindProperty(std::string_view key) const {
    return _delegate->FindProperty(key);
}

std::shared_ptr<const Engine::Sprite> LocaleRuntime::FindPicture(std::string_view key) const {
    return _delegate->FindPicture(key);
}

std::string LocaleRuntime::GetFormatLocale(std::string_view key, std::span<const std::string> arguments) const {
    const auto found = _localeType.find(key);
    if (found == _localeType.end()) return "";
    const LocaleOperation& operation = found->second;
    // Past this check both lists have the same length, so the loop can index them together.
    if (operation.parameters.size() != arguments.size()) return "";

    std::vector<Argument> values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The visit serves only to learn the type held at this position. The sample value itself
        // is ignored.
        auto value = std::visit([&]<class T>(const T&) { return Convert<T>(arguments[i]); }, operation.parameters[i]);
        if (!value) return "";
        values.push_back(std::move(*value));
    }
    if (auto text = operation.invoke(values)) return std::move(*text);
    throw std::runtime_error("No text came of " + std::string(key));
}

}  // namespace Languages::Library
