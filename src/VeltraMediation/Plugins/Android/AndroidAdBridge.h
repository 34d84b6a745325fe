// The one door to the Android plug-in's Java class. Main thread only, which is checked.
#pragma once

#include <optional>
#include <string>

#include "VeltraMediation/Platforms/PlatformSettings.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core::AndroidAdBridge {

// Either callback may be empty.
void Plugin_Initialize(bool testMode, bool debugMode, InitializedCallback callback);
void Platform_Initialize(const PlatformInfo& platformInfo, InitializedCallback callback);

void Plugin_SetExtraParameter(const std::string& groupId, const std::string& key, const std::string& value);
std::optional<std::string> Plugin_GetExtraParameter(const std::string& groupId, const std::string& key);

// Has the plug-in create the network's counterpart of `client`, and gives the bridge between the two. Throws for a
// format that the plug-in does not know.
//
// The plug-in keeps the client alive from its Show or Destroy until the last event. One that is dropped before either
// takes its counterpart with it.
std::shared_ptr<IAdClientBridge> CreateClientBridge(const std::shared_ptr<BaseAdClient>& client);

}  // namespace VeltraMediation::Core::AndroidAdBridge
