/*
 * Decides during a session whether a Facebook bid may load its creative. Request events hold the
 * creatives back, while bid, load and failure events keep three things current: the bids, the
 * competitors still loading and the best value loaded. Each such change, and each of the two timer
 * steps, runs TryNotifyWhetherToLoadAdCreative, which either settles the matter or leaves it to
 * the next call. CreateLogicExt builds the extension and starts its timer.
 */
#include "VeltraMediation/Core/Logic/LogicExt.h"

#include <algorithm>

#include "Engine/Core/Wait.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {
namespace {

bool IsBidder(const std::shared_ptr<AdParameter>& unit) {
    return unit->Platform() == Platform::Facebook;
}

// The platforms a bid is weighed against. Loads and failures of other platforms change nothing in
// the decision.
bool IsCompared(const std::shared_ptr<AdParameter>& unit) {
    return unit->Platform() == Platform::Admob || unit->Platform() == Platform::Applovin;
}

// Has Facebook hold back the creative of each bid, and releases only the best bid, once it looks like winning. For 3 s
// that takes every bid to be in, until 7 s it must beat what the competitors may still bring, and then only what they
// have brought.
class BiddingWinRateOptimization final : public ILogicExt,
                                         public std::enable_shared_from_this<BiddingWinRateOptimization> {
public:
    BiddingWinRateOptimization(std::shared_ptr<RequestParameter> reqParam, const AdParameters& units)
        : _reqParam(std::move(reqParam)), _biddingCount(std::ranges::count_if(units, IsBidder)) {
        std::ranges::copy_if(units, std::back_inserter(_requestingCompared), IsCompared);
    }

    // It may outlast the session.
    Engine::Task<> Check4FixedTime() {
        co_await Engine::DelayRealtime(3);
        _timeSpan = TimeSpan::TIME_SPAN_3_7;
        Contain([this] { TryNotifyWhetherToLoadAdCreative(); });
        // Counted from the end of the first wait: 3 s and 4 s make the 7 s after which competitors
        // still loading no longer matter.
        co_await Engine::DelayRealtime(4);
        _timeSpan = TimeSpan::TIME_SPAN_7_MAX;
        TryNotifyWhetherToLoadAdCreative();
    }

    void OnSingleAdRequest(BaseRequest& request) override {
        if (!IsBidder(request.AdParam)) return;
        // Without a proxy client nothing is held back for this unit.
        if (const auto bridge = request.GetProxyClient()) {
            bridge->SetInterceptAdCreativeRequest(request.AdParam->ReqSdkUnitId, true);
        }
    }

    void OnSingleAdBiddingSuccess(const std::shared_ptr<IMediationAd>& bid) override {
        if (!IsBidder(bid->AdParam())) return;
        // Shared, so that the copy of the list made for a decision marks the same isNotified as
        // the list itself.
        _successBiddingAds.push_back(std::make_shared<BiddingAdDelegate>(bid));
        TryNotifyWhetherToLoadAdCreative();
    }

    void OnSingleAdBiddingFailure(BaseRequest& request, const ErrorClient&) override {
        if (!IsBidder(request.AdParam)) return;
        // This bidder will bring no bid, so the first span has one fewer to wait for, and the
        // decision may fall right now.
        --_biddingCount;
        TryNotifyWhetherToLoadAdCreative();
    }

    void OnSingleAdLoaded(const std::shared_ptr<IMediationAd>& ad) override {
        if (!IsCompared(ad->AdParam())) return;
        _bestLoadedValue = std::max(_bestLoadedValue, ad->GetValue());
        // From here on the ad counts by its real value and no longer by its eCPM or the floor.
        // Units are matched by pointer, so the ad must carry the very AdParameter the session was
        // built with.
        std::erase(_requestingCompared, ad->AdParam());
        TryNotifyWhetherToLoadAdCreative();
    }

    void OnSingleAdFailToLoad(BaseRequest& request, const ErrorClient&) override {
        if (!IsCompared(request.AdParam)) return;
        std::erase(_requestingCompared, request.AdParam);
        // With one competitor fewer the expected best may drop, which can let a waiting bid win
        // early.
        TryNotifyWhetherToLoadAdCreative();
    }

private:
    enum class TimeSpan { TIME_SPAN_0_3, TIME_SPAN_3_7, TIME_SPAN_7_MAX };

    // A bid, which is told at most once what to do.
    struct BiddingAdDelegate {
        explicit BiddingAdDelegate(std::shared_ptr<IMediationAd> bid) : ad(std::move(bid)) {}

        double Value() const { return ad->GetValue(); }
        void TryNotifyLoadAdCreative(RequestFacebookCreativeReason reason) {
            if (!std::exchange(isNotified, true)) ad->NotifyLoadAdCreative(reason);
        }
        void TryNotifyNotLoadAdCreative() {
            if (!std::exchange(isNotified, true)) ad->NotifyNotLoadAdCreative();
        }

        const std::shared_ptr<IMediationAd> ad;
        bool isNotified = false;
    };

    void TryNotifyWhetherToLoadAdCreative() {
        // A copy, because a notice may bring the next event before it returns.
        const auto bids = _successBiddingAds;
        if (bids.empty()) return;
        // Of equal bids the earliest is taken, as max_element returns the first.
        const auto& candidate = *std::ranges::max_element(bids, {}, &BiddingAdDelegate::Value);
        // Nothing is left to decide when the best bid is not held back or already has its answer.
        if (!candidate->ad->IsInterceptAdCreativeRequest() || candidate->isNotified) return;
        // A bid that has been outbid cannot win any more, so it is told at once, even in the first
        // span.
        for (const auto& bid : bids) {
            if (bid != candidate) bid->TryNotifyNotLoadAdCreative();
        }

        // With three bidders of which one has failed, _biddingCount is 2, and the wait ends with
        // the second bid.
        if (_timeSpan == TimeSpan::TIME_SPAN_0_3 && _biddingCount != std::ssize(bids)) return;
        // A tie goes to the ad that is already loaded.
        if (candidate->Value() <= _bestLoadedValue) {
            candidate->TryNotifyNotLoadAdCreative();
        } else if (_timeSpan == TimeSpan::TIME_SPAN_7_MAX) {
            candidate->TryNotifyLoadAdCreative(RequestFacebookCreativeReason::AfterWaiting);
        } else if (candidate->Value() > BestExpectedValue()) {
            candidate->TryNotifyLoadAdCreative(RequestFacebookCreativeReason::WinBeforeWaiting);
        }
    }

    // The floor lifts only Applovin units that are still loading. With 2 loaded, Admob pending at
    // 3 and Applovin pending at 1 with a floor of 4, the result is 4.
    double BestExpectedValue() const {
        double best = _bestLoadedValue;
        for (const auto& unit : _requestingCompared) {
            best = std::max<double>(best, unit->ECpm());
            if (unit->Platform() == Platform::Applovin) best = std::max(best, _reqParam->FloorPrice);
        }
        return best;
    }

    const std::shared_ptr<RequestParameter> _reqParam;
    TimeSpan _timeSpan = TimeSpan::TIME_SPAN_0_3;
    std::vector<std::shared_ptr<BiddingAdDelegate>> _successBiddingAds;
    std::ptrdiff_t _biddingCount;  // The bidders that have not failed.
    AdParameters _requestingCompared;
    // Below any real value, so that before a competitor has loaded even a bid worth 0 does not
    // count as beaten.
    double _bestLoadedValue = -1;
};

bool IsBiddingWinRateOptimizationOn(const RequestParameter& reqParam, const AdParameters& units) {
    return IsCsV10Plus(reqParam.Controller.concurrent) && std::ranges::any_of(units, IsBidder);
}

}  // namespace

LogicExt CreateLogicExt(const std::shared_ptr<RequestParameter>& reqParam, const AdParameters& units) {
    if (!IsBiddingWinRateOptimizationOn(*reqParam, units)) return {};
    const auto optimization = std::make_shared<BiddingWinRateOptimization>(reqParam, units);
    // The 3 s start here, just before the groups do, and not with the first bid.
    optimization->Check4FixedTime();
    return {optimization};
}

}  // namespace VeltraMediation::Core
