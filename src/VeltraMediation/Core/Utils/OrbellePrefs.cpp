/*
 * Stores every type through the string, integer and float entries of the default Preferences.
 * Longs travel as strings and booleans as integers, so each of these must be read back with its
 * own getter.
 */
#include "VeltraMediation/Core/Utils/OrbellePrefs.h"

#include <stdexcept>

#include "Engine/Core/Strings.h"
#include "Engine/Storage/Preferences.h"

namespace VeltraMediation::Core::OrbellePrefs {

using Engine::Preferences;

void SetString(const std::string& key, std::string value) {
    Preferences::Default().Set(key, std::move(value));
}

std::string GetString(const std::string& key, std::string fallback) {
    return Preferences::Default().Get(key, std::move(fallback));
}

void SetInt(const std::string& key, int value) {
    Preferences::Default().Set(key, value);
}

int GetInt(const std::string& key, int fallback) {
    return Preferences::Default().Get(key, fallback);
}

void SetFloat(const std::string& key, float value) {
    Preferences::Default().Set(key, value);
}

float GetFloat(const std::string& key, float fallback) {
    return Preferences::Default().Get(key, fallback);
}

void SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

std::int64_t GetLong(const std::string& key, std::int64_t fallback) {
    // The fallback makes the same trip through text, so a missing key yields "0" and then 0 by
    // default. Only stored text that does not parse reaches the throw.
    if (const auto value = Engine::Strings::Parse<std::int64_t>(GetString(key, std::to_string(fallback))))
        return *value;
    throw std::runtime_error("The preference " + key + " is not a whole number.");
}

void SetBool(const std::string& key, bool value) {
    SetInt(key, value);
}

bool GetBool(const std::string& key, bool fallback) {
    // Only 1 counts as true, so a stored 2 reads as false. The fallback passes through as 1 or 0.
    return GetInt(key, fallback) == 1;
}

}  // namespace VeltraMediation::Core::OrbellePrefs
