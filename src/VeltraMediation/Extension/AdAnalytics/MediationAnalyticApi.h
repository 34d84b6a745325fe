// Where the ad analytics follow loads and shows. Nothing is reported yet. Main thread only.
#pragma once

#include <memory>

#include "VeltraMediation/Core/Forward.h"

namespace VeltraMediation::Core {

class MediationAnalyticApi {
public:
    // Puts the analytics between the facade and its API.
    static void Proxy() {}

    // For a banner's first Show, and then for every one.
    static void CallShowBanner(const std::shared_ptr<IBannerAd>&) {}
    static void CallShowBannerEveryTime(const std::shared_ptr<IBannerAd>&) {}
};

}  // namespace VeltraMediation::Core
