#include "Languages/Generated/LanguageRuntime.h"

#include "Languages/Generated/Locale.h"
#include "Languages/Generated/LocaleConfig.h"
#include "Languages/Library/LocaleRuntime.h"
#include "Languages/Library/NotSupported.h"

namespace Languages::Generated {

Library::LocalLanguage LanguageRuntime::GetDefaultLanguage() const {
    return LocaleConfig::DefaultLanguage;
}

std::optional<std::string> LanguageRuntime::FindProperty(std::string_view key) const {
    return Locale::GetProperty(key);
}

std::shared_ptr<const Engine::Sprite> LanguageRuntime::FindPicture(std::string_view key) const {
    throw Library::NotSupported("Can't find picture for key " + std::string(key));
}

}  // namespace Languages::Generated

Languages::Library::GeneratedModule Languages::Library::FindGeneratedModule() {
    namespace Locale = Generated::Locale;

    LocaleType locale;
    locale["GetProperty"] = {{std::string()},
                             [](auto arguments) { return Locale::GetProperty(std::get<std::string>(arguments[0])); }};
    for (const std::string_view key : Locale::Keys) {
        locale[std::string(key)].invoke = [key](auto) { return Locale::GetProperty(key); };
    }
    return {std::move(locale), std::make_unique<Generated::LanguageRuntime>()};
}
