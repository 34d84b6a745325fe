#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Device {

// One value of an event, as the analytics vendors take it.
struct Parameter {
    std::string key;
    std::variant<std::int64_t, double, std::string> value;
};

using Parameters = std::vector<Parameter>;

}  // namespace Device
