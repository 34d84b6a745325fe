// The SDK's typed key-value store. Main thread only.
#pragma once

#include <cstdint>
#include <string>

// It lives on the Java side, where the consent SDK writes too. A getter gives `fallback` for an absent key.
namespace VeltraMediation::Core::PrefsManager {

void SetString(const std::string& key, const std::string& value);
std::string GetString(const std::string& key, const std::string& fallback);
void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int fallback);
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float fallback);
void SetLong(const std::string& key, std::int64_t value);
std::int64_t GetLong(const std::string& key, std::int64_t fallback);
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool fallback);

}  // namespace VeltraMediation::Core::PrefsManager
