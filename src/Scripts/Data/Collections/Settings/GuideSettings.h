// The guides' door to their config. Main thread only, and only after GameArchives::RegisterArchives.
#pragma once

#include "Scripts/Data/GameConfigs/GuideConfig.h"

namespace Quillmere::Scripts::Data::Collections::GuideSettings {

GameConfigs::GuideConfig& GuideConfig();

// How often the hint to add a bolt was shown.
int MoreBoltGuideCount();
void AddMoreBoltGuideCount();

}  // namespace Quillmere::Scripts::Data::Collections::GuideSettings
