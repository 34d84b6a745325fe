// A JSON object from the plug-in, whose numbers may come as texts and whose texts as numbers. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Core/Strings.h"

namespace VeltraMediation::Core {

class LooseJson {
public:
    // Any other text reads as an object without keys.
    explicit LooseJson(std::string_view text) : _root(nlohmann::json::parse(text, nullptr, false)) {}
    bool IsObject() const { return _root.is_object(); }

    // Nothing for a missing key, null, an array or an object.
    std::optional<std::string> Text(const char* key) const {
        const auto found = _root.find(key);
        if (found == _root.end() || found->is_null() || found->is_structured()) return std::nullopt;
        return found->is_string() ? found->get<std::string>() : found->dump();
    }

    // Nothing unless the whole text is a T.
    template <class T>
    std::optional<T> Number(const char* key) const {
        return Engine::Strings::Parse<T>(Text(key).value_or(""));
    }

private:
    nlohmann::json _root;
};

}  // namespace VeltraMediation::Core
