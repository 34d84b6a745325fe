/*
 * Turns the stored value into text, converting the two number kinds and handing back a string, the
 * only kind left, as it is.
 */
#include "Zelkor/Analysis/EventParameter.h"

namespace Zelkor::Analysis {

std::string EventParameter::ValueText() const {
    if (const auto* integer = std::get_if<std::int64_t>(&Value)) return Engine::Strings::ToText(*integer);
    if (const auto* floating = std::get_if<double>(&Value)) return Engine::Strings::ToText(*floating);
    return std::get<std::string>(Value);
}

}  // namespace Zelkor::Analysis
