// The groups of events that ads and their clients have in common. All are raised on the main thread.
#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Event.h"
#include "VeltraMediation/Core/Styles/AdRecords.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

// What happens to an ad once it is shown.
struct AdContentEvents {
    Engine::Event<const AdValue&, const std::optional<ExtraParams>&> OnAdPaidEvent;
    Engine::Event<> OnAdImpressionEvent;
    Engine::Event<> OnAdClickedEvent;
};

struct FullScreenAdContentEvents : AdContentEvents {
    Engine::Event<std::shared_ptr<const IAdErrorClient>> OnAdFailedToShowEvent;
    Engine::Event<> OnAdClosedEvent;
    Engine::Event<const Reward&> OnUserEarnedRewardEvent;
};

struct BannerAdContentEvents : AdContentEvents {
    Engine::Event<> OnAdDetailOpenedEvent;
    Engine::Event<> OnAdDetailClosedEvent;
};

// How the load of a client that serves one request goes.
struct AdLoadEvents {
    Engine::Event<std::shared_ptr<IPluginAd>> OnAdBiddingSuccessEvent;
    Engine::Event<std::shared_ptr<const IAdErrorClient>> OnAdBiddingFailureEvent;
    Engine::Event<std::shared_ptr<IPluginAd>> OnAdLoadedEvent;
    Engine::Event<std::shared_ptr<const IAdErrorClient>> OnAdFailedToLoadEvent;
};

}  // namespace VeltraMediation::Core
