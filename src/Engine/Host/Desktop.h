// The desktop around the window. Main thread only.
#pragma once

#include <string>

namespace Engine {

// Hands an address to the user's browser or mail program, as one argument and through no shell. It does not wait for
// them. A failure is logged.
void OpenOnDesktop(const std::string& url);

}  // namespace Engine
