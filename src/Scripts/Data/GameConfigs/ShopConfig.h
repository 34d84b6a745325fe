// The background and nut skins that the player owns and uses. Main thread only.
#pragma once

#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {

class ShopConfig : public BaseGameConfig {
public:
    using BaseGameConfig::BaseGameConfig;

    // A change of skin is reported to the analytics and posted on the event bus; setting the one in use does nothing.
    int UsingBackSkin() const;
    void SetUsingBackSkin(int index);
    int UsingNutSkin() const;
    void SetUsingNutSkin(int index);

    bool IsBackUnlock(int index) const;
    void UnlockBack(int index);
    bool IsNutUnlock(int index) const;
    void UnlockNut(int index);
};

}  // namespace Quillmere::Scripts::Data::GameConfigs
