// The channel of the developers' "vm://cmd/..." commands. Main thread only.
#pragma once

namespace VeltraMediation::Core::CommandBridge {

// Called once the plug-in has started. No command is handled yet.
inline void Init() {}

}  // namespace VeltraMediation::Core::CommandBridge
