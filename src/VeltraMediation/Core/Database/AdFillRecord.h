// One row of the fill store. A plain value.
#pragma once

#include <cstdint>
#include <string>

#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

struct AdFillRecord {
    std::int64_t Id = 0;  // Given by the database.
    std::string Key;      // The request's.
    ADStyle AdStyle = ADStyle::Banner;
    std::string PlacementId;
    Core::Platform Platform{};
    std::string UnitId;
    double Value = 0;
    std::int64_t Timestamp = 0;

    std::string ToString() const;
};

}  // namespace VeltraMediation::Core
