// Where texts are looked up: by key, or by key and arguments. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <variant>
#include <vector>

#include "Languages/Library/IRuntime.h"

namespace Languages::Library {

// A way to make a text from arguments.
struct LocaleOperation {
    using Argument = std::variant<std::int32_t, float, double, std::int64_t, bool, char32_t, std::string>;

    // One value of each parameter's type; only the types matter.
    std::vector<Argument> parameters;
    std::function<std::optional<std::string>(std::span<const Argument>)> invoke;
};

// The operations of a class of texts, by name.
using LocaleType = std::map<std::string, LocaleOperation, std::less<>>;

// What the library needs of the game's texts.
struct GeneratedModule {
    std::optional<LocaleType> locale;
    std::unique_ptr<IRuntime> runtime;
};

// Defined beside the text tables, so that the library does not have to know them.
GeneratedModule FindGeneratedModule();

class LocaleRuntime final : public IRuntime {
public:
    static LocaleRuntime& Instance();

    // Throws when the module lacks either half.
    explicit LocaleRuntime(GeneratedModule module);

    LocalLanguage GetDefaultLanguage() const override;
    std::optional<std::string> FindProperty(std::string_view key) const override;
    std::shared_ptr<const Engine::Sprite> FindPicture(std::string_view key) const override;

    // Runs the operation named `key`. The text is empty when there is none for that many arguments, or when an argument
    // does not look like its parameter's type. Throws when one looks right but does not parse ("a1" for an integer), or
    // when the operation gives no text.
    std::string GetFormatLocale(std::string_view key, std::span<const std::string> arguments) const;

private:
    LocaleType _localeType;
    std::unique_ptr<IRuntime> _delegate;
};

}  // namespace Languages::Library
