/*
 * Reads a configuration text as a number.
 */
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

#include <stdexcept>

namespace Zelkor::RemoteConfig {

double ConfigValue::DoubleValue() const {
    // Commas go wherever they stand: "1,234.5" gives 1234.5, and "1,5" gives 15.
    const auto number = Engine::Strings::Parse<double>(Engine::Strings::Replace(StringValue, ",", ""));
    if (!number) throw std::invalid_argument("\"" + StringValue + "\" is not a number.");
    return *number;
}

}  // namespace Zelkor::RemoteConfig
