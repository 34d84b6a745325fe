// Main thread only.
#pragma once

#include "Zelkor/Core/Api.h"

namespace Zelkor::Core::Utils::FirebaseUtil {

// Whether Firebase can be used. The first call starts the check, and every caller shares its result.
Engine::Task<InitResult> Init();

}  // namespace Zelkor::Core::Utils::FirebaseUtil
