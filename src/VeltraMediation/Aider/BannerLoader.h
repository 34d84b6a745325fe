// The game's handle on one banner placement. Main thread only.
//
// It loads nothing yet, so no banner ever shows.
#pragma once

#include <string>

#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Aider {

class BannerLoader {
public:
    BannerLoader(std::string /*placementId*/, Core::ADPosition /*position*/) {}

    void Load(const std::string& /*scene*/) {}
    void ShowBanner(const std::string& /*scene*/) {}
    void HideBanner() {}
};

}  // namespace VeltraMediation::Aider
