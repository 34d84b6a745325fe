/*
 * Forwards typed reads and writes to the static methods of one Java class, so no value is cached
 * on this side. Each getter sends its fallback along and returns what Java answers. The template
 * argument of CallStatic gives the type of that answer.
 */
#include "VeltraMediation/Core/Storage/PrefsManager.h"

#include "Device/Java.h"

namespace VeltraMediation::Core::PrefsManager {
namespace {

Device::Java::Class Prefs() {
    return Device::Java::Class("com.veltra3d.ads.plugins.PrefsManager");
}

}  // namespace

void SetString(const std::string& key, const std::string& value) {
    Prefs().CallStatic("putString", key, value);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Prefs().CallStatic<std::string>("getString", key, fallback);
}

void SetInt(const std::string& key, int value) {
    Prefs().CallStatic("putInt", key, value);
}

int GetInt(const std::string& key, int fallback) {
    return Prefs().CallStatic<int>("getInt", key, fallback);
}

void SetFloat(const std::string& key, float value) {
    Prefs().CallStatic("putFloat", key, value);
}

float GetFloat(const std::string& key, float fallback) {
    return Prefs().CallStatic<float>("getFloat", key, fallback);
}

// The fixed 64-bit type matches Java's long on every ABI, whereas C++ long has 32 bits on 32-bit
// Android.
void SetLong(const std::string& key, std::int64_t value) {
    Prefs().CallStatic("putLong", key, value);
}

std::int64_t GetLong(const std::string& key, std::int64_t fallback) {
    return Prefs().CallStatic<std::int64_t>("getLong", key, fallback);
}

void SetBool(const std::string& key, bool value) {
    Prefs().CallStatic("putBoolean", key, value);
}

bool GetBool(const std::string& key, bool fallback) {
    return Prefs().CallStatic<bool>("getBoolean", key, fallback);
}

}  // namespace VeltraMediation::Core::PrefsManager
