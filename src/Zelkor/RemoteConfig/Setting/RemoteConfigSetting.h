#pragma once

#include <chrono>
#include <vector>

#include "Device/Firebase.h"
#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::RemoteConfig::Setting {

enum class ValueType : std::int32_t { String, Long, Double, Bool };
ENUM_NAMES(ValueType, String, Long, Double, Bool)

// A default of the Firebase source, and a value of the debug source.
struct ConfigValue {
    using Variant = Device::Firebase::RemoteConfig::Default;

    void Read(Engine::Field fields);
    // The one of the four that ValueType chooses.
    Variant Value() const;

    std::string Key;
    std::string LocalValueString;
    std::int64_t LocalValueLong = 0;
    double LocalValueDouble = 0;
    bool LocalValueBool = false;
    Setting::ValueType ValueType = Setting::ValueType::String;
};

struct FirebaseSetting : Core::Setting::ServiceSetting {
    void Read(Engine::Field fields);
    std::chrono::seconds CacheExpirationTimeSpan() const;

    double CacheExpiration = 6;  // Hours.
};

// Debug switches on the debug source, and in an internal build switches off the cache.
struct RemoteConfigSetting : Core::Setting::ModuleSetting {
    void Read(Engine::Field fields);
    // Throws invalid_argument when a key is repeated.
    Engine::OrderedMap<std::string, ConfigValue::Variant> Values() const;

    Setting::FirebaseSetting FirebaseSetting;
    std::vector<ConfigValue> ConfigList = {{"config_test_string", "Hello RemoteConfig!"}};
};

}  // namespace Zelkor::RemoteConfig::Setting
