#pragma once

#include <optional>
#include <string>

#include "Engine/Storage/Preferences.h"

namespace Zelkor::Core::Storage {

// One key of the application's preferences, seen as the type that the caller asks for. It keeps no copy. Any thread.
struct PrefsProvider {
    int Int() const { return Store().Get(Key, DefaultInt); }
    float Float() const { return Store().Get(Key, DefaultFloat); }
    bool Bool() const { return Store().Get(Key, DefaultBool ? 1 : 0) != 0; }
    std::optional<std::string> String() const {
        const auto text = Store().Find<std::string>(Key);
        return text ? text : DefaultString;
    }

    void SetInt(int value) const { Store().Set(Key, value); }
    void SetFloat(float value) const { Store().Set(Key, value); }
    void SetBool(bool value) const { SetInt(value ? 1 : 0); }
    void SetString(std::string value) const { Store().Set(Key, std::move(value)); }

    std::string Key;
    int DefaultInt = 0;
    float DefaultFloat = 0;
    bool DefaultBool = false;
    std::optional<std::string> DefaultString;

private:
    static Engine::Preferences& Store() { return Engine::Preferences::Default(); }
};

}  // namespace Zelkor::Core::Storage
