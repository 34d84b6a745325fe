// The stand-ins that the mediation SDK talks to; docs/device.md lists their keys.
#pragma once

#include "Engine/Assets/Field.h"
#include "Engine/Storage/Preferences.h"

namespace StandIns {

// The Android plug-in, with the ad networks behind it.
void InstallMediationPlugin(Engine::Field device);
void InstallConsent(Engine::Field device);

// The Java side's preferences, which both use.
Engine::Preferences& AdPreferences();

}  // namespace StandIns
