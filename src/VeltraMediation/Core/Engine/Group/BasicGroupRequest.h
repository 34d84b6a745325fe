// Runs some of a session's units in an order of its own. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"
#include "VeltraMediation/Core/Trace/Results.h"

namespace VeltraMediation::Core {

class IControllerLogic;
class IRequestTransformer;

// A started group raises OnResultEvent exactly once, whatever is thrown on the way. It must be held by a shared_ptr.
// Its ads keep it alive through their requests, so it holds neither ads nor requests, and forgets its handlers at the
// end.
class BasicGroupRequest : public std::enable_shared_from_this<BasicGroupRequest> {
public:
    BasicGroupRequest(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent);
    virtual ~BasicGroupRequest() = default;

    // Throws when called twice.
    void Start();
    // Cancels the units. One that still comes up with an ad counts.
    void Stop();
    bool IsCanceled() const { return _mergedToken.IsCancellationRequested(); }
    bool IsFinished() const { return _isFinish; }

    // The units, in the group's order.
    const AdParameters& GetRequests() const { return _requests; }
    int Count() const { return static_cast<int>(_requests.size()); }

    const std::shared_ptr<RequestParameter> ReqParam;

    // Each unit's events, raised before the group itself acts on them.
    Engine::Event<BaseRequest&> OnSingleRequestEvent;
    Engine::Event<const std::shared_ptr<IMediationAd>&> OnSingleBiddingSuccessEvent;
    Engine::Event<BaseRequest&, const ErrorClient&> OnSingleBiddingFailureEvent;
    Engine::Event<const std::shared_ptr<IMediationAd>&> OnSingleLoadedEvent;
    Engine::Event<BaseRequest&, const ErrorClient&> OnSingleFailToLoadEvent;
    Engine::Event<const GroupResult&> OnResultEvent;

protected:
    using Ad = std::shared_ptr<IMediationAd>;

    // The group's order of asking. There is at least one unit.
    virtual Engine::Task<GroupResult> StartGroupRequest() = 0;

    // The unit's request, not yet started. Null when making it threw, which is reported.
    std::shared_ptr<BaseRequest> ToRequest(const std::shared_ptr<AdParameter>& unit);
    // Starts a request of ToRequest, and gives its ad or null once it has completed. `onLoaded` runs at the fill.
    static Engine::Task<Ad> Send(std::shared_ptr<BaseRequest> request, std::function<void(const Ad&)> onLoaded = {});

    void OverriderRequests(AdParameters requests) { _requests = std::move(requests); }
    // The result when every unit has been tried in vain.
    GroupResult NothingLoaded() const;

private:
    Engine::Task<> Run();
    void Dispatch(const GroupResult& result);

    const std::shared_ptr<IRequestTransformer> _transformer;
    const CancelToken _mergedToken;
    AdParameters _requests;
    bool _started = false;
    bool _isFinish = false;
};

using IGroupRequest = BasicGroupRequest;
using GroupRequests = std::vector<std::shared_ptr<BasicGroupRequest>>;

}  // namespace VeltraMediation::Core
