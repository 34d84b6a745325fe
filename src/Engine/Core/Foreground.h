// Why the application is paused: its window is in the background, or something covers the game. It loses the focus
// and pauses when the first reason arises, and resumes when the last has gone. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Connection.h"
#include "Engine/Core/Event.h"

namespace Engine::Foreground {

// For the host, which runs no frames while in the background.
void SetInBackground(bool inBackground);
bool IsInBackground();
// Raised when the window goes to the background or comes back, ahead of the pause or the resume that follows.
Event<bool>& OnBackground();

// Pauses the game for as long as the connection lives, as a full-screen ad does. Frames go on while game time stands,
// so whatever covers the game is drawn, can be tapped and can wait in real time; it must block the pointer itself.
Connection Cover(std::string name);
// The name of the latest cover that is still there.
std::optional<std::string> CoveredBy();

}  // namespace Engine::Foreground
