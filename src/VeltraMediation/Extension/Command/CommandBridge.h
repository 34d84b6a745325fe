// The channel of the developers' "vm://cmd/..." commands, which docs/ad-monitor.md lists. Main thread only, except
// where noted.
#pragma once

#include <optional>
#include <string>

namespace VeltraMediation::Core::CommandBridge {

// Has the plug-in's native library deliver its commands here. Only the first call counts.
void Init();

// Gives the library's answer, if it has one.
std::optional<std::string> SendCmdToAndroid(const std::string& command);

// Runs the command on the main thread and waits for its answer. One that fails is logged and has none. Any thread.
std::optional<std::string> ExecuteCmdFromAndroid(const std::string& command);

}  // namespace VeltraMediation::Core::CommandBridge
