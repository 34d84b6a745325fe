// Loads one ad from one network unit. Main thread only, but for the four reports, which may come from any thread.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Engine/CancelToken.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Trace/Errors.h"

namespace VeltraMediation::Core {

class BasicGroupRequest;
class IAccessProtocol;
class IAdClientBridge;
class IMediationAd;

// The first outcome wins. A started request raises either OnAdLoadedEvent or OnAdFailToLoadEvent, then
// OnCompletedEvent, once each and whatever a handler throws; at the latest it does so at its time-out. It must be held
// by a shared_ptr, and keeps itself alive from Start until it has completed.
class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    // `client` may be null.
    BaseRequest(std::shared_ptr<IAccessProtocol> client, std::shared_ptr<RequestParameter> reqParam,
                std::shared_ptr<AdParameter> adParam, CancelToken outerToken);
    virtual ~BaseRequest() = default;

    // Throws when called twice.
    void Start();
    // Does nothing before Start or after the outcome.
    void Stop();
    // Whether it failed because it was stopped, rather than by its time-out.
    bool IsCanceled() const { return _isCanceled; }
    // Turns true only after OnCompletedEvent.
    bool IsFinished() const { return _isFinished; }

    // The client's bridge to its network, or null.
    std::shared_ptr<IAdClientBridge> GetProxyClient() const;
    void AttachGroupRequest(std::shared_ptr<BasicGroupRequest> group) { _groupRequest = std::move(group); }
    const std::shared_ptr<BasicGroupRequest>& GetGroupRequest() const { return _groupRequest; }

    // The reports. A bid is no outcome: the request goes on.
    void OnBiddingSuccess(std::shared_ptr<IMediationAd> bid);
    void OnBiddingFailure(ErrorClient error);
    void OnSuccess(std::shared_ptr<IMediationAd> ad);
    // A stop and the time-out come through here too.
    virtual void OnFailed(ErrorClient error);

    const std::shared_ptr<RequestParameter> ReqParam;
    const std::shared_ptr<AdParameter> AdParam;

    // All are cleared on completion.
    Engine::Event<> OnAdRequestEvent;
    Engine::Event<const std::shared_ptr<IMediationAd>&> OnAdBiddingSuccessEvent;
    Engine::Event<const ErrorClient&> OnAdBiddingFailureEvent;
    Engine::Event<const std::shared_ptr<IMediationAd>&> OnAdLoadedEvent;
    Engine::Event<const ErrorClient&> OnAdFailToLoadEvent;
    Engine::Event<> OnCompletedEvent;

protected:
    // Sends the network's load. Called once; an exception fails the request with code -1.
    virtual void RequestImpl() = 0;
    // The last chance of a request that is stopped or times out: an ad to succeed with, or null.
    virtual std::shared_ptr<IMediationAd> TryGenerateAd() { return nullptr; }

private:
    void SetApplovinApsParams() const;
    void TrySupportDynamicBids4Max() const;
    void OnCancelled();
    Engine::Task<> OnMainThread(std::function<void()> step);
    void Complete();

    const std::shared_ptr<IAccessProtocol> _client;
    const CancelToken _outerToken;
    std::optional<RequestToken> _mergedToken;  // From Start on.
    std::shared_ptr<BasicGroupRequest> _groupRequest;
    std::atomic<bool> _hasOutcome = false;
    bool _isCanceled = false;
    bool _isFinished = false;
};

using IRequest = BaseRequest;

// Stands for a unit whose network has no client for the format, and fails at once.
class EmptyRequest final : public BaseRequest {
public:
    using BaseRequest::BaseRequest;

private:
    void RequestImpl() override;
};

}  // namespace VeltraMediation::Core
