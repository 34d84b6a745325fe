#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Keeps the order of an object's keys.
using Json = nlohmann::ordered_json;

// Compact text. Bytes that are not UTF-8 become U+FFFD, where Json::dump would throw.
std::string ToJsonText(const Json& value);

}  // namespace Engine
