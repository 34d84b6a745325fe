// The way of a developer's command line to the plug-in that passes it on to the game. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace StandIns::Commands {

// Lines that start with "vm://" go to the mediation plug-in, all others to the runtime plug-in.
enum class Channel { Runtime, Mediation };

// Gives the answer to show to the developer, if there is one.
using Listener = std::function<std::optional<std::string>(const std::string& line)>;

// For the plug-ins' stand-ins. It replaces the channel's earlier listener.
void Listen(Channel channel, Listener listener);

// A line that nobody listens for is dropped with a warning, and a listener's exception is logged.
std::optional<std::string> Run(const std::string& line);

}  // namespace StandIns::Commands
