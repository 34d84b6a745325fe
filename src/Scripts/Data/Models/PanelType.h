#pragma once

#include <cstdint>

#include "Engine/Core/EnumNames.h"

namespace Quillmere::Scripts {

// A panel's name is also the name of its asset. `GameSetting` and those from `SkinShop` on have none.
enum class PanelType : std::int32_t {
    Privacy,
    Setting,
    Locale,
    GameSetting,
    StartBanner,
    VictoryBanner,
    Victory,
    SpecialEntry,
    SpecialQuit,
    NoMoreMove,
    NoMoreStar,
    ScoreGuide,
    SkinShop,
    Reward,
    GetCoin,
    BuyProp,
    Chest,
};
ENUM_NAMES(PanelType, Privacy, Setting, Locale, GameSetting, StartBanner, VictoryBanner, Victory, SpecialEntry,
           SpecialQuit, NoMoreMove, NoMoreStar, ScoreGuide, SkinShop, Reward, GetCoin, BuyProp, Chest)

}  // namespace Quillmere::Scripts
