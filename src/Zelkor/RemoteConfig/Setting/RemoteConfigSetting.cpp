/*
 * Reads the remote configuration settings from their serialized fields and turns them into the
 * forms the services use. RemoteConfigSetting::Read fills the Firebase block and ConfigList, and
 * Values later maps the keys to the typed values that ConfigValue::Value picks out. Both the debug
 * source and the Firebase defaults are built from that map.
 */
#include "Zelkor/RemoteConfig/Setting/RemoteConfigSetting.h"

namespace Zelkor::RemoteConfig::Setting {

void ConfigValue::Read(Engine::Field fields) {
    fields.Require("Key", Key);
    fields("LocalValueString", LocalValueString);
    fields("LocalValueLong", LocalValueLong);
    fields("LocalValueDouble", LocalValueDouble);
    fields("LocalValueBool", LocalValueBool);
    fields("ValueType", ValueType);
}

ConfigValue::Variant ConfigValue::Value() const {
    switch (ValueType) {
        case ValueType::String:
            return LocalValueString;
        case ValueType::Long:
            return LocalValueLong;
        case ValueType::Double:
            return LocalValueDouble;
        case ValueType::Bool:
            return LocalValueBool;
    }
    // Reached when ValueType holds a number outside the enum.
    throw std::out_of_range("ValueType");
}

void FirebaseSetting::Read(Engine::Field fields) {
    ServiceSetting::Read(fields);
    fields("CacheExpiration", CacheExpiration);
}

// Rounds to the nearest whole second: the default of 6 hours gives 21600, and 0.0001 hours, or
// 0.36 seconds, gives 0.
std::chrono::seconds FirebaseSetting::CacheExpirationTimeSpan() const {
    return std::chrono::seconds(std::llround(CacheExpiration * 3600));
}

void RemoteConfigSetting::Read(Engine::Field fields) {
    ModuleSetting::Read(fields);
    fields("FirebaseSetting", FirebaseSetting);
    fields("ConfigList", ConfigList);
}

Engine::OrderedMap<std::string, ConfigValue::Variant> RemoteConfigSetting::Values() const {
    Engine::OrderedMap<std::string, ConfigValue::Variant> values;
    for (const ConfigValue& entry : ConfigList) {
        if (!values.TryAdd(entry.Key, entry.Value()))
            throw std::invalid_argument("ConfigList repeats the key " + entry.Key);
    }
    return values;
}

}  // namespace Zelkor::RemoteConfig::Setting
