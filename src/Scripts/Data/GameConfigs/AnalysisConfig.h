// How many levels the player has ever won. Main thread only.
#pragma once

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class AnalysisConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    int GetCumulateLevel() const;
    void AddCumulateLevel();
    int GetCumulateSpecial() const;
    void AddCumulateSpecial();
    // Classic and special together.
    int GetCumulate() const;
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
