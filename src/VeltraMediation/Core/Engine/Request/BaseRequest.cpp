/*
 * Takes one ad load from Start to a single outcome. Start merges the outer token, raises the
 * request event, hooks up OnCancelled, sends the load through RequestImpl and then sets the
 * time-out. A network report, a stop and the time-out all end in OnSuccess or OnFailed, where
 * `_hasOutcome` lets the first one through. The winner moves to the main thread, raises its event
 * and calls Complete, which releases the token and the handlers.
 */
#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"

#include <fmt/format.h>

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {
namespace {

namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

// Half a minute for most networks, ten minutes for Applovin.
constexpr int TimeoutMilliseconds = 30'000;
constexpr int ApplovinTimeoutMilliseconds = 600'000;

void LogStep(const BaseRequest& request, std::string_view step, const IMediationAd* ad = nullptr,
             const IAdErrorClient* error = nullptr) {
    L::Do("In", step, request.ReqParam.get(), request.AdParam.get(), ad ? ad->GetValue() : 0, nullptr, error);
}

}  // namespace

BaseRequest::BaseRequest(std::shared_ptr<IAccessProtocol> client, std::shared_ptr<RequestParameter> reqParam,
                         std::shared_ptr<AdParameter> adParam, CancelToken outerToken)
    : ReqParam(std::move(reqParam)),
      AdParam(std::move(adParam)),
      _client(std::move(client)),
      _outerToken(std::move(outerToken)) {
    // Checked once here, so that the reference cast in GetProxyClient cannot throw later. A null
    // client passes.
    if (_client && !dynamic_cast<IProxyClient*>(_client.get())) {
        throw std::invalid_argument(
            fmt::format("Client {} must be Implement the interface of IProxyClient!", _client->UniqueId()));
    }
    SetApplovinApsParams();
}

std::shared_ptr<IAdClientBridge> BaseRequest::GetProxyClient() const {
    return _client ? dynamic_cast<IProxyClient&>(*_client).GetProxyClient() : nullptr;
}

void BaseRequest::Start() {
    VeltraSyncContext::CheckVeltraContext();
    if (_mergedToken) throw std::logic_error("Request had already started!");
    const auto self = shared_from_this();
    // A filled token is also the mark of a started request. It is set before the event is raised,
    // so a handler that calls Stop already finds a token to cancel.
    _mergedToken.emplace(_outerToken);

    LogStep(*this, "onAdRequest");
    Contain(OnAdRequestEvent);
    // Through this handler the token's timer keeps the request alive until Complete.
    _mergedToken->Register([self] { self->OnCancelled(); });
    // Cancelled by now, through the outer token or by a handler of the request event: no load is
    // sent.
    if (_mergedToken->IsCancellationRequested()) return;

    try {
        // Comes before RequestImpl, so that the floor is set when the load goes out.
        TrySupportDynamicBids4Max();
        RequestImpl();
    } catch (const std::exception& error) {
        // The error is reported even if RequestImpl had given an outcome before it threw; OnFailed
        // then does nothing.
        ReportUnobserved(std::current_exception());
        OnFailed(MakeError(-1, error.what()));
    }
    // A load may complete inside RequestImpl. Its token is then disposed of, and no timer may be
    // started on it.
    if (_isFinished) return;
    const bool isApplovin = AdParam->Platform() == Platform::Applovin;
    _mergedToken->CancelAfter(isApplovin ? ApplovinTimeoutMilliseconds : TimeoutMilliseconds);
}

// Works through the token, whose registered handler is OnCancelled.
void BaseRequest::Stop() {
    VeltraSyncContext::CheckVeltraContext();
    if (_mergedToken) _mergedToken->Cancel();
}

void BaseRequest::SetApplovinApsParams() const {
    if (!_client || AdParam->Platform() != Platform::Applovin) return;
    for (const ApsUnitIdForApplovin& mapping : ReqParam->AdsGlobalConfig.applovin_2_aps_mapping) {
        // The mapping is looked up by SdkUnitId, but the parameter is set under ReqSdkUnitId.
        if (mapping.unit_id != AdParam->SdkUnitId()) continue;
        _client->SetExtraParameter(AdParam->ReqSdkUnitId, "aps_unit_id", mapping.aps_unit_id);
    }
}

// With an ad already in hand, Applovin is only asked for one that reaches the floor.
void BaseRequest::TrySupportDynamicBids4Max() const {
    const ADStyle style = ReqParam->Style;
    if (!_client || !IsCsV10Plus(ReqParam->Controller.concurrent) || AdParam->Platform() != Platform::Applovin) return;
    if (style != ADStyle::Interstitial && style != ADStyle::Reward) return;
    if (Aider::AdCacheHolder::GetInstance(style).CachedCount() == 0 || ReqParam->FloorPrice <= 0) return;
    _client->SetExtraParameter(AdParam->ReqSdkUnitId, "jC7Fp", Engine::Strings::ToText(ReqParam->FloorPrice));
}

void BaseRequest::OnCancelled() {
    // Reads the flag without taking it, since OnSuccess or OnFailed below must still be able to.
    // If a report from another thread gets in between, those calls do nothing.
    if (_hasOutcome) return;

    std::shared_ptr<IMediationAd> fallback;
    Contain([&] { fallback = TryGenerateAd(); });
    if (fallback) return OnSuccess(std::move(fallback));

    // Set before OnFailed, so that handlers of the failure can already tell a stop from a
    // time-out.
    _isCanceled = !_mergedToken->IsTimeout();
    const ErrorClient error = MakeError(_isCanceled ? MediationError::ByCancelRequested : MediationError::ByTimeout);
    Contain([&] { OnFailed(error); });
    // This is the last chance to complete, so it must not depend on an override getting that far.
    BaseRequest::OnFailed(error);
}

void BaseRequest::OnBiddingSuccess(std::shared_ptr<IMediationAd> bid) {
    OnMainThread([this, bid = std::move(bid)] {
        LogStep(*this, "OnAdBiddingSuccess", bid.get());
        OnAdBiddingSuccessEvent(bid);
    });
}

void BaseRequest::OnBiddingFailure(ErrorClient error) {
    OnMainThread([this, error = std::move(error)] {
        LogStep(*this, "OnAdBiddingFailure", nullptr, error.get());
        OnAdBiddingFailureEvent(error);
    });
}

void BaseRequest::OnSuccess(std::shared_ptr<IMediationAd> ad) {
    // The exchange is atomic: of two threads that report at once, one goes on and the other
    // returns here.
    if (_hasOutcome.exchange(true)) return;
    LogStep(*this, "onAdLoaded", ad.get());
    OnMainThread([this, ad = std::move(ad)] {
        Contain([&] { OnAdLoadedEvent(ad); });
        // A null ad still raises the loaded event and completes, but has no lifecycle to tell.
        if (ad) Contain([&] { AdLifecycle::In::OnAdLoaded(*ad); });
        Complete();
    });
}

void BaseRequest::OnFailed(ErrorClient error) {
    if (_hasOutcome.exchange(true)) return;
    LogStep(*this, "onAdFailedToLoad", nullptr, error.get());
    OnMainThread([this, error = std::move(error)] {
        Contain([&] { OnAdFailToLoadEvent(error); });
        Complete();
    });
}

// The step is taken by value, so the coroutine's frame holds it and its captures until the main
// thread runs it.
Engine::Task<> BaseRequest::OnMainThread(std::function<void()> step) {
    co_await VeltraSyncContext::WaitForVeltraThread();
    step();
}

void BaseRequest::Complete() {
    // Empty if an outcome was reported without a Start.
    if (_mergedToken) _mergedToken->Dispose();
    Contain(OnCompletedEvent);
    _isFinished = true;

    OnAdRequestEvent.Clear();
    OnAdBiddingSuccessEvent.Clear();
    OnAdBiddingFailureEvent.Clear();
    OnAdLoadedEvent.Clear();
    OnAdFailToLoadEvent.Clear();
    OnCompletedEvent.Clear();
}

void EmptyRequest::RequestImpl() {
    OnFailed(MakeError(-1, fmt::format("{} {} is not support.", Engine::EnumName(ReqParam->Style),
                                       Engine::EnumName(AdParam->Platform()))));
}

}  // namespace VeltraMediation::Core
