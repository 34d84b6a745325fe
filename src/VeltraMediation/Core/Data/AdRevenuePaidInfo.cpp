/*
 * Formats a paid impression as one piece of text, in which the platform is its number and an
 * absent name looks the same as an empty one.
 */
#include "VeltraMediation/Core/Data/AdRevenuePaidInfo.h"

#include <fmt/format.h>

namespace VeltraMediation::Core {

std::string AdRevenuePaidInfo::ToString() const {
    return fmt::format(
        "AdInfo => AdStyle: {}, PlatformId: {}, UnitId: {}, AdValue: {}, PlacementName: {}, "
        "NetworkId: {}, NetworkName: {}, NetworkPlacement: {}",
        Engine::EnumName(AdStyle), static_cast<int>(PlatformId), UnitId, AdValue.ToString(), PlacementName.value_or(""),
        NetworkId, NetworkName.value_or(""), NetworkPlacement.value_or(""));
}

}  // namespace VeltraMediation::Core
