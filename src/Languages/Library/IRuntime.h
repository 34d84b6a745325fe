// A source of texts and pictures in the current language. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Languages/Library/LocalLanguage.h"

namespace Engine {
struct Sprite;
}

namespace Languages::Library {

class IRuntime {
public:
    virtual ~IRuntime() = default;

    virtual LocalLanguage GetDefaultLanguage() const = 0;
    // Nothing when the default language lacks the key too.
    virtual std::optional<std::string> FindProperty(std::string_view key) const = 0;
    virtual std::shared_ptr<const Engine::Sprite> FindPicture(std::string_view key) const = 0;
};

}  // namespace Languages::Library
