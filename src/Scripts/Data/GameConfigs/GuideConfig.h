// Which guides the player has seen. Main thread only.
#pragma once

#include <string>

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class GuideConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    // How often the hint to add a bolt was shown.
    int MoreBoltGuideCount() const;
    void SetMoreBoltGuideCount(int count);

    // 0 until the guide is done, then 1.
    int GetGuideTrigger(const std::string& guideID) const;
    void SetGuideTrigger(const std::string& guideID, int state);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
