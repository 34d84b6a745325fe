// The install campaign that each back end last reported, kept across launches. Main thread only.
#pragma once

#include <string>

#include "Zelkor/Analysis/Service/Platform.h"

namespace Zelkor::Analysis::Service::CampaignStorage {

inline constexpr auto FileName = "ZEL_ANALYSIS_CAMPAIGN";

// Empty when there is none.
std::string GetCampaign(Platform platform);
// An empty campaign changes nothing.
void SetCampaign(Platform platform, const std::string& campaign);

}  // namespace Zelkor::Analysis::Service::CampaignStorage
