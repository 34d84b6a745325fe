// The stand-ins that the service framework talks to; docs/device.md lists their keys.
#pragma once

#include "Device/Parameter.h"
#include "Engine/Assets/Field.h"

namespace StandIns {

void InstallFirebase(Engine::Field device);
void InstallRemoteConfig(Engine::Field device);
void InstallFacebook(Engine::Field device);
void InstallAdjust(Engine::Field device);
void InstallNotifications(Engine::Field device);
// The Java classes that tell of the package, the network and where the install came from.
void InstallAnalyticsHelpers(Engine::Field device);
void InstallWebView();

// Of parameters with one key, the last holds.
Engine::Json ToJson(const Device::Parameters& parameters);

}  // namespace StandIns
