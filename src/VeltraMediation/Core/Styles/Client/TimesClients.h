// The ad clients that serve one request and report through their own events. Threads as for BaseAdClient.
#pragma once

#include "Engine/Core/Random.h"
#include "VeltraMediation/Core/Styles/AdEvents.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"

namespace VeltraMediation::Core {

// The first outcome of the load clears both of its events.
template <class ContentEvents>
class TimesClient : public BaseAdClient, public AdLoadEvents, public ContentEvents {
protected:
    TimesClient() : BaseAdClient(Kind::Times) {}

    void OnAdBiddingSuccessImpl(const std::string&, std::shared_ptr<IPluginAd> bid) override {
        OnAdBiddingSuccessEvent(bid);
    }
    void OnAdBiddingFailureImpl(const std::string&, ErrorClient error) override { OnAdBiddingFailureEvent(error); }

private:
    void OnAdLoadedImpl(const std::string&, std::shared_ptr<IPluginAd> pluginAd) final {
        OnAdLoadedEvent(pluginAd);
        ClearLoadEvents();
    }
    void OnAdFailedToLoadImpl(const std::string&, ErrorClient error) final {
        OnAdFailedToLoadEvent(error);
        ClearLoadEvents();
    }
    void OnAdImpressionImpl(const std::string&) final { this->OnAdImpressionEvent(); }
    void OnAdPaidImpl(const std::string&, const AdValue& value, const std::optional<ExtraParams>& extras) final {
        this->OnAdPaidEvent(value, extras);
    }
    void OnAdClickedImpl(const std::string&) final { this->OnAdClickedEvent(); }

    void ClearLoadEvents() {
        OnAdLoadedEvent.Clear();
        OnAdFailedToLoadEvent.Clear();
    }
};

class TimesFullScreenClient : public TimesClient<FullScreenAdContentEvents> {
private:
    void OnAdFailedToShowImpl(const std::string&, ErrorClient error) final { OnAdFailedToShowEvent(error); }
    void OnUserEarnedRewardImpl(const std::string&, const Reward& reward) final { OnUserEarnedRewardEvent(reward); }
    void OnAdClosedImpl(const std::string&) final { OnAdClosedEvent(); }
};

// Unlike a full-screen client it also reports only the first outcome of its bid.
class TimesBannerClient : public TimesClient<BannerAdContentEvents> {
private:
    void OnAdBiddingSuccessImpl(const std::string&, std::shared_ptr<IPluginAd> bid) final {
        OnAdBiddingSuccessEvent(bid);
        ClearBiddingEvents();
    }
    void OnAdBiddingFailureImpl(const std::string&, ErrorClient error) final {
        OnAdBiddingFailureEvent(error);
        ClearBiddingEvents();
    }
    void OnBannerDetailOpenedImpl(const std::string&) final { OnAdDetailOpenedEvent(); }
    void OnBannerDetailClosedImpl(const std::string&) final { OnAdDetailClosedEvent(); }

    void ClearBiddingEvents() {
        OnAdBiddingSuccessEvent.Clear();
        OnAdBiddingFailureEvent.Clear();
    }
};

// For a network that says what its ads are worth. In test mode the bid and the fill share one made-up value.
template <class Client>
class RevenueTimesClient final : public Client {
private:
    std::shared_ptr<IPluginAd> ToPluginAdImpl(const std::string&, const Payload& mediationAd) override {
        const auto record = RevenuePluginAd::From(mediationAd);
        record->SetRandomValue(_randomValue);
        return record;
    }

    const double _randomValue = Engine::Random::Range(1, 100);
};

using RevenueTimesFullScreenClient = RevenueTimesClient<TimesFullScreenClient>;
using RevenueTimesBannerClient = RevenueTimesClient<TimesBannerClient>;

}  // namespace VeltraMediation::Core
