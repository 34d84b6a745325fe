#pragma once

#include <string>

#include "Engine/Core/Strings.h"

namespace Zelkor::Analysis {

// A number with a fixed count of decimals. As an event parameter it travels as text, so "2.0" stays "2.0".
class FormatDecimal {
public:
    FormatDecimal(double value, int decimalCount) : _value(Engine::Strings::ToFixed(value, decimalCount)) {}

    const std::string& ToString() const { return _value; }

private:
    std::string _value;
};

inline FormatDecimal ToFormatDecimal(double value, int decimalCount) {
    return {value, decimalCount};
}

}  // namespace Zelkor::Analysis
