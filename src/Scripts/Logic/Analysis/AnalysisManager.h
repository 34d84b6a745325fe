// The game's only door to analytics. It adds nothing to what it is given. Main thread only.
//
//     AnalysisManager::SendNormalEvent("app_open", {{"open_scene", "icon"}});
#pragma once

#include <string>

#include "Zelkor/Analysis/EventParameter.h"

namespace Quillmere::Scripts::AnalysisManager {

void SendNormalEvent(std::string name, Zelkor::Analysis::EventParameters parameters = {});
// Withheld while the player refuses consent.
void SendSensitivityEvent(std::string name, Zelkor::Analysis::EventParameters parameters = {});
void SetUserProperty(std::string key, std::string value);

}  // namespace Quillmere::Scripts::AnalysisManager
