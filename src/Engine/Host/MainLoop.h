// Runs the application in its window, in real time. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Engine/Host/Window.h"

namespace Engine {

// From here on SIGINT, SIGTERM and SIGHUP ask for an orderly end; the same signal a second time ends the process at
// once. They interrupt a blocking read.
void CatchQuitSignals();
bool QuitSignalCame();

// Steps and draws frames at the target rate until the application, the window system or a signal asks to quit, and
// idles while the window is in the background. Each line of standard input goes to `onCommand`, also then.
void RunMainLoop(const Window& window, const std::function<void(const std::string&)>& onCommand);

}  // namespace Engine
