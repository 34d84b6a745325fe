// An ad's money, as the facade's events tell it. Plain values.
#pragma once

#include <optional>
#include <string>

#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

// A paid impression.
struct AdRevenuePaidInfo {
    ADStyle AdStyle = ADStyle::UnKnown;
    Platform PlatformId{};
    std::string UnitId;
    Core::AdValue AdValue;
    std::optional<std::string> PlacementName;
    // The network that really served, when a mediating one says so.
    int NetworkId = -1;
    std::optional<std::string> NetworkName;
    std::optional<std::string> NetworkPlacement;

    std::string ToString() const;
};

// The winning ad of a load.
struct AdInfo : AdRevenuePaidInfo {};

}  // namespace VeltraMediation::Core
