/*
 * Turns the request, bidding, load and show events of a session's groups into "adslog_" analytics
 * events. BeforeGroupRequestListStart subscribes to each group; a unit's request creates its
 * SingleAdLogEventHandler, and the group's later events find that handler again by step and unit
 * id. Once an ad has loaded, callbacks on the ad itself carry the handler on to impression, click
 * or show failure. Everything sent passes through SendEvent, which puts the unit's base parameters
 * in front and queues the result in one executor shared by all sessions.
 */
#include "VeltraMediation/Extension/AdAnalytics/AdsLogEventHandler.h"

#include <deque>
#include <map>

#include <fmt/format.h>

#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Extension/AdAnalytics/AnalyticsEventHandler.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"

namespace VeltraMediation::Extension::AdAnalytics {
namespace {

using namespace Core;
using GameTime::GetTimestamps;
using Zelkor::Analysis::EventParameters;

// Sent as its number in "err_type" (0, 1, 2), so a change of order changes the meaning of the
// reported data.
enum class AdsErrorType { LoadError, BiddingError, ImpressionError };

// Sends one event a frame, because a session makes many at once.
class AdsLogAnalyticsExecutor {
public:
    // The first call creates the executor and with it the routine. It is never deleted, so no
    // destructor runs at exit while the routine may still refer to it.
    static void Execute(std::function<void()> action) {
        static auto& executor = *new AdsLogAnalyticsExecutor;
        executor._eventsQueue.push_back(std::move(action));
    }

private:
    // The queue member is already constructed when this body runs, so the routine may use it from
    // its first step.
    AdsLogAnalyticsExecutor() { MediationBehavior::Instance().StartRoutine(ExecuteByFrame()); }

    Engine::Routine ExecuteByFrame() {
        while (true) {
            // Yielding at the top of every pass, also after an empty one, limits each resume to
            // one action: five events queued together need five resumes.
            co_yield nullptr;
            if (_eventsQueue.empty()) continue;
            // Taken out of the queue before it runs, because pop_front destroys the element and
            // the action may itself queue more.
            const auto action = std::move(_eventsQueue.front());
            _eventsQueue.pop_front();
            action();
        }
    }

    std::deque<std::function<void()>> _eventsQueue;
};

// Follows one unit. The ads that it listens to keep it, so it keeps none of them.
class SingleAdLogEventHandler : public std::enable_shared_from_this<SingleAdLogEventHandler> {
public:
    // These parameters are fixed for the unit's whole life and lead each of its events. The
    // request id joins key and step, so key K and step 2 give "K_2".
    SingleAdLogEventHandler(const RequestParameter& request, const AdParameter& unit)
        : _baseParameters{{"config_id", request.Controller.conf_id},
                          {"ad_format", static_cast<int>(request.Style)},
                          {"load_method", static_cast<int>(request.Controller.concurrent)},
                          {"placement_id", request.PlacementId},
                          {"request_id", fmt::format("{}_{}", request.RequestKey, unit.AdStep())},
                          {"platform", static_cast<int>(unit.Platform())},
                          {"step", unit.AdStep()},
                          {"sdk_app_id", unit.SdkAppID()},
                          {"sdk_unit_id", unit.SdkUnitId()}} {
        if (unit.RequestType) _baseParameters.emplace_back("request_type", unit.RequestType);
    }

    // The tier and order go along only when both the unit and the chosen configuration are Admob.
    // The order counts from 0, so the third selected unit reports 2, and a unit that was not
    // selected reports -1.
    void OnSingleRequestEvent(const BaseRequest& request, const CsConfProvider::Conf& conf) const {
        if (request.AdParam->Platform() != Platform::Admob || conf.CsPlatform != Platform::Admob)
            return SendEvent("adslog_request", {});
        const AdParameters& selected = conf.OptimizedSelectCsPlatformRequests;
        const auto place = std::ranges::find(selected, request.AdParam);
        SendEvent("adslog_request", {{"admob_cs_tier", conf.Level},
                                     {"cs_order", place == selected.end() ? -1 : place - selected.begin()}});
    }

    void OnSingleBiddingSuccessEvent(IMediationAd& bid) {
        SendEvent("adslog_bidding_response", {{"duration", GetTimestamps() - _requestTime}});
        // The callback owns the handler, so a creative request can still be reported after the
        // group's map is gone.
        bid.OnBiddingCreativeRequestEvent += [self = shared_from_this()](RequestFacebookCreativeReason reason) {
            const bool waited = reason == RequestFacebookCreativeReason::AfterWaiting;
            self->SendEvent("adslog_bidding_ad_request",
                            {{"request_opportunity", waited ? "after_waiting" : "win_before_waiting"}});
        };
    }

    // The duration runs from the request for all three error types, so for an impression error it
    // also covers the time that the ad lay loaded.
    void OnAdsError(AdsErrorType type, const IAdErrorClient& error) const {
        SendEvent("adslog_error", {{"duration", GetTimestamps() - _requestTime},
                                   {"err_type", static_cast<int>(type)},
                                   {"err_msg", AnalyticsEventHandler::ConcatErrorMessage(error, 99)}});
    }

    void OnSingleLoadedEvent(IMediationAd& ad) {
        // Kept as the start of the duration that OnImpression reports.
        _fillTime = GetTimestamps();
        SendWithValue("adslog_filled", {{"duration", _fillTime - _requestTime}}, ad);
        // The content events are subscribed to only when show is called. The cast to a reference
        // throws for an ad that is not full-screen; banner sessions never get here, since they are
        // not subscribed to at all.
        ad.OnCallShowMethodEvent +=
            [self = shared_from_this(), &ad] { self->FollowShow(dynamic_cast<IFullScreenAd&>(ad)); };
    }

private:
    // Each callback holds the handler strongly but the ad only by reference, so the two do not
    // keep each other alive.
    void FollowShow(IFullScreenAd& ad) {
        const auto self = shared_from_this();
        ad.Content().OnAdFailedToShowEvent +=
            {&ad, [self](ErrorClient error) { self->OnAdsError(AdsErrorType::ImpressionError, *error); }};
        ad.Content().OnAdImpressionEvent += {&ad, [self, &ad] { self->OnImpression(ad); }};
        ad.Content().OnAdClickedEvent += {&ad, [self, &ad] { self->OnClick(ad); }};
    }

    // Filled at 5000 and seen at 12000 gives a duration of 7000. The time is stored first because
    // OnClick measures from it.
    void OnImpression(const IMediationAd& ad) {
        _impressionTime = GetTimestamps();
        EventParameters parameters = {{"scene", ad.GetImpressionScene()}, {"duration", *_impressionTime - _fillTime}};
        if (ad.ReqParam()->Controller.concurrent == ConcurrentMode::CsMax) {
            parameters.emplace_back("upward", static_cast<int>(ad.ExtraData.MaxAdImpressionType4CsMax));
        }
        SendWithValue("adslog_imp", std::move(parameters), ad);
    }

    // A click that arrives before any impression has no start to measure from and reports -1.
    void OnClick(const IMediationAd& ad) const {
        SendEvent("adslog_click", {{"scene", ad.GetImpressionScene()},
                                   {"duration", _impressionTime ? GetTimestamps() - *_impressionTime : -1}});
    }

    // The value is added only for Admob and Applovin and only when positive; otherwise the key is
    // absent rather than zero.
    void SendWithValue(const char* eventName, EventParameters own, const IMediationAd& ad) const {
        const Platform platform = ad.AdParam()->Platform();
        if ((platform == Platform::Admob || platform == Platform::Applovin) && ad.GetValue() > 0)
            own.emplace_back("filled_value", ad.GetValue());
        SendEvent(eventName, std::move(own));
    }

    // The queued action keeps eventName as a bare pointer, so callers must pass text that outlives
    // the queue, such as a literal.
    void SendEvent(const char* eventName, EventParameters own) const {
        own.insert(own.begin(), _baseParameters.begin(), _baseParameters.end());
        AdsLogAnalyticsExecutor::Execute(
            [eventName, own = std::move(own)] { Analytics::AnalysisModule::SendEvent(eventName, own); });
    }

    EventParameters _baseParameters;
    // Taken at construction, which happens inside the unit's request event, so durations start
    // there.
    const std::int64_t _requestTime = GetTimestamps();
    std::int64_t _fillTime = 0;
    std::optional<std::int64_t> _impressionTime;
};

}  // namespace

void AdsLogEventHandler::BeforeGroupRequestListStart(const GroupRequests& groups) {
    if (ReqParam->Style == ADStyle::Banner) return;
    using Ad = std::shared_ptr<IMediationAd>;
    for (const auto& group : groups) {
        // It goes with the group's handlers, when the group has its result.
        const auto units =
            std::make_shared<std::map<std::pair<int, std::string>, std::shared_ptr<SingleAdLogEventHandler>>>();
        // Looking up an unknown unit inserts an empty pointer, which is why the callers below test
        // the handler before using it.
        const auto handlerOf = [units](const AdParameter& unit) -> auto& {
            return (*units)[{unit.AdStep(), unit.SdkUnitId()}];
        };
        // Makes the same callback for bidding and load failures, differing only in the type it
        // reports.
        const auto onError = [handlerOf](AdsErrorType type) {
            return [=](BaseRequest& request, const ErrorClient& error) {
                if (const auto& handler = handlerOf(*request.AdParam)) handler->OnAdsError(type, *error);
            };
        };

        // A repeated request for the same step and unit replaces the handler and restarts its
        // clock. The configuration is read when the event fires, so SetCsConf may still be called
        // after this subscription. This callback alone reads the session object, and so is the one
        // bound to it.
        group->OnSingleRequestEvent += {this, [this, handlerOf](BaseRequest& request) {
                                            const auto handler = handlerOf(*request.AdParam) =
                                                std::make_shared<SingleAdLogEventHandler>(*ReqParam, *request.AdParam);
                                            handler->OnSingleRequestEvent(request, _csConf);
                                        }};
        group->OnSingleBiddingSuccessEvent += [handlerOf](const Ad& bid) {
            if (const auto& handler = handlerOf(*bid->AdParam())) handler->OnSingleBiddingSuccessEvent(*bid);
        };
        group->OnSingleLoadedEvent += [handlerOf](const Ad& ad) {
            if (const auto& handler = handlerOf(*ad->AdParam())) handler->OnSingleLoadedEvent(*ad);
        };
        group->OnSingleBiddingFailureEvent += onError(AdsErrorType::BiddingError);
        group->OnSingleFailToLoadEvent += onError(AdsErrorType::LoadError);
    }
}

}  // namespace VeltraMediation::Extension::AdAnalytics
