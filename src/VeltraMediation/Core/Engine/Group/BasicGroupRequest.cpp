/*
 * Wraps a subclass's order of asking in a fixed life: Start runs once, Run awaits
 * StartGroupRequest, and Dispatch raises the result and then tears the group down. Subclasses
 * build each unit with ToRequest, which forwards the request's events to the group's own, and
 * await it with Send. A stop goes through the merged token to the requests made with it, while the
 * coroutine keeps waiting for them to complete.
 */
#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/Logic/ControllerLogic.h"
#include "VeltraMediation/Core/Styles/Transformers.h"

namespace VeltraMediation::Core {

namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

BasicGroupRequest::BasicGroupRequest(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent)
    : ReqParam(logic.ReqParam),
      _transformer(logic.ReqTransformer),
      _mergedToken(CancelToken::BoundTo({parent})),
      _requests(std::move(requests)) {}

void BasicGroupRequest::Start() {
    VeltraSyncContext::CheckVeltraContext();
    if (std::exchange(_started, true)) throw std::logic_error("Group request already Started!");
    Run();
}

void BasicGroupRequest::Stop() {
    VeltraSyncContext::CheckVeltraContext();
    _mergedToken.Cancel();
}

Engine::Task<> BasicGroupRequest::Run() {
    // Checked first, so that StartGroupRequest can take the last unit without a test of its own.
    if (_requests.empty()) co_return Dispatch(GroupResult::WithFailed(MediationError::ByEmptyGroup));
    // A parent cancelled earlier leaves the merged token cancelled from construction, and then no
    // unit is asked.
    if (IsCanceled()) co_return Dispatch(GroupResult::WithFailed(MediationError::ByCancelRequested));
    try {
        Dispatch(co_await StartGroupRequest());
    } catch (...) {
        ReportUnobserved(std::current_exception());
        Dispatch(NothingLoaded());
    }
}

void BasicGroupRequest::Dispatch(const GroupResult& result) {
    // Contained, because an exception that reached the catch in Run would dispatch a second
    // result.
    Contain([&] { OnResultEvent(result); });
    _mergedToken.Dispose();
    _isFinish = true;

    // Requests can live on through their ads and still raise events; with these lists empty they
    // reach nobody.
    OnSingleRequestEvent.Clear();
    OnSingleBiddingSuccessEvent.Clear();
    OnSingleBiddingFailureEvent.Clear();
    OnSingleLoadedEvent.Clear();
    OnSingleFailToLoadEvent.Clear();
    OnResultEvent.Clear();
}

GroupResult BasicGroupRequest::NothingLoaded() const {
    return GroupResult::WithFailed(IsCanceled() ? MediationError::ByStopLoadInvalidated
                                                : MediationError::ByAllPlatformFailed);
}

std::shared_ptr<BaseRequest> BasicGroupRequest::ToRequest(const std::shared_ptr<AdParameter>& unit) {
    std::shared_ptr<BaseRequest> request;
    Contain([&] { request = _transformer->ToRequest(unit, _mergedToken); });
    if (!request) return nullptr;

    // The request holds this group and these handlers, so both plain references outlast them.
    BaseRequest& sender = *request;
    sender.AttachGroupRequest(shared_from_this());
    // Attached before Send adds its own handler, so outside listeners hear of a fill first. The
    // cascades need this when they ask whether the cache holds the ad.
    sender.OnAdRequestEvent += [this, &sender] { OnSingleRequestEvent(sender); };
    sender.OnAdBiddingSuccessEvent += [this](const Ad& bid) { OnSingleBiddingSuccessEvent(bid); };
    sender.OnAdBiddingFailureEvent +=
        [this, &sender](const ErrorClient& error) { OnSingleBiddingFailureEvent(sender, error); };
    sender.OnAdFailToLoadEvent += [this, &sender](const ErrorClient& error) { OnSingleFailToLoadEvent(sender, error); };
    sender.OnAdLoadedEvent += [this](const Ad& ad) {
        // A listener's error must not cost the group its ad.
        if (ad) Contain([&] { OnSingleLoadedEvent(ad); });
    };
    return request;
}

Engine::Task<BasicGroupRequest::Ad> BasicGroupRequest::Send(std::shared_ptr<BaseRequest> request,
                                                            std::function<void(const Ad&)> onLoaded) {
    if (!request) co_return nullptr;

    Ad loaded;
    const Engine::CompletionSource<> completed;
    // The handler captures locals by reference, so the connection is a local too, declared after
    // them so that it ends first.
    const Engine::Connection listening = request->OnAdLoadedEvent.Connect([&](const Ad& ad) {
        loaded = ad;
        if (ad && onLoaded) onLoaded(ad);
    });
    // Captured by value, because this handler stays on the request after the coroutine has ended.
    request->OnCompletedEvent += [completed] { completed.SetResult(); };
    request->Start();
    // A network may even have answered before the start.
    if (!request->IsFinished()) co_await completed.GetTask();
    co_return loaded;
}

}  // namespace VeltraMediation::Core
