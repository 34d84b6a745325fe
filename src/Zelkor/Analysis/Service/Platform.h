#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Zelkor::Analysis::Service {

// The analytics back ends. Where several know the install campaign, the highest is believed.
enum class Platform : std::int32_t { Adjust, Firebase, Facebook };
ENUM_NAMES(Platform, Adjust, Firebase, Facebook)

}  // namespace Zelkor::Analysis::Service
