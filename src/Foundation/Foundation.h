#pragma once

namespace Foundation {

// Hooks the dispatcher and the compatibility helper to their load phases. Once, before the first scene is booted.
void RegisterStartup();

}  // namespace Foundation
