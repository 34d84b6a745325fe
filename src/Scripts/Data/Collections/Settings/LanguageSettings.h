// The font of each language. Main thread only.
#pragma once

#include <memory>

namespace Engine {
class Font;
}

namespace Quillmere::Scripts::Data::Collections {

namespace Assets {
struct LocaleAssets;
}

namespace LanguageSettings {

// Once per process. Throws, taking nothing, without the asset or without its common font.
void LoadLanguageAsset(const std::shared_ptr<const Assets::LocaleAssets>& localeAssets);

// The current language's own font, or the common one when it has none. Null before loading.
std::shared_ptr<const Engine::Font> GetFontAsset();

}  // namespace LanguageSettings
}  // namespace Quillmere::Scripts::Data::Collections
