// The running application, as the host presents it. The host sets these facts before anything else runs; from then on
// any thread may read them. The life cycle belongs to the main thread.
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/FileSystem.h"

namespace Engine {

struct ApplicationInfo {
    std::string identifier;
    std::string version;
    std::string productName;
    std::string companyName;
    Path dataFolder;  // Where everything that persists is kept.
};

namespace Application {

ApplicationInfo& Info();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The application starts focused and running, and no event says so. On the way out the focus is lost first and the
// pause follows; on the way back the resume comes first. Quitting pauses before it raises OnQuit.
Event<bool>& OnFocus();
Event<bool>& OnPause();
Event<>& OnQuit();
bool IsPaused();

// Asks the host to quit after this frame.
void Quit();
bool IsQuitRequested();

// For the host. Each raises its event when the state changes; a handler's exception is logged.
void SetFocused(bool focused);
void SetPaused(bool paused);
void NotifyQuit();

}  // namespace Application
}  // namespace Engine
