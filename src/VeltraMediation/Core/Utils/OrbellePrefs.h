// Typed values in the application's own preferences. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace VeltraMediation::Core::OrbellePrefs {

void SetString(const std::string& key, std::string value);
std::string GetString(const std::string& key, std::string fallback = {});

void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int fallback = 0);

void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float fallback = 0);

// Kept as decimal text. Reading any other text throws.
void SetLong(const std::string& key, std::int64_t value);
std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);

// Kept as 1 or 0.
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool fallback = false);

}  // namespace VeltraMediation::Core::OrbellePrefs
