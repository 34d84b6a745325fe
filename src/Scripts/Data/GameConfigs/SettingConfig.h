// The player's switches, all on at first. Main thread only.
#pragma once

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class SettingConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    bool MusicEnable() const;
    void SetMusicEnable(bool enable);
    bool SoundEnable() const;
    void SetSoundEnable(bool enable);
    bool VibrateEnable() const;
    void SetVibrateEnable(bool enable);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
