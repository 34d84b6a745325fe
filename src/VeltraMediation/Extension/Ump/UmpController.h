// Gathers the player's consent before any ad is requested, and reports each step to analytics. Main thread only.
#pragma once

#include "Device/Consent.h"

namespace VeltraMediation::Core::UmpController {

bool CanRequestAds();
Device::ConsentStatus ConsentStatus();
// Whether the game has to offer the privacy-options form.
bool PrivacyOptionsRequired();

// Calls `onComplete` as soon as ads may be requested, which stored consent allows within the call, or else once the
// form is over and the device is online. While a gathering runs, another call's completion is dropped.
void GatherConsent(bool firstOpen, Device::Consent::Callback onComplete);
// The callback may be empty.
void ShowPrivacyOptionsForm(Device::Consent::Callback onDismissed);
void ResetConsentInformation();

// For iOS, after a gathering: tells the plug-in when tracking is allowed, and reports that once per installation.
void UpdateIOSAttApprovalStatus();

}  // namespace VeltraMediation::Core::UmpController
