// The game's text tables, as the library sees them. Main thread only.
#pragma once

#include "Languages/Library/IRuntime.h"

namespace Languages::Generated {

class LanguageRuntime final : public Library::IRuntime {
public:
    Library::LocalLanguage GetDefaultLanguage() const override;
    std::optional<std::string> FindProperty(std::string_view key) const override;
    // The tables hold no pictures, so this always throws NotSupported.
    std::shared_ptr<const Engine::Sprite> FindPicture(std::string_view key) const override;
};

}  // namespace Languages::Generated
