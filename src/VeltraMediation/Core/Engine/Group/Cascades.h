// The groups for Applovin units, which are asked one at a time. Main thread only.
//
// The units are listed from the highest preset price to the lowest, and the last is the default. A step towards the
// front is upward: it is tried when that unit's preset beats the ad in hand.
#pragma once

#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"

namespace VeltraMediation::Core {

// The default unit, then at most one upward step. Each ad is marked with what became of that step.
class MaxCsRequest final : public BasicGroupRequest {
public:
    using BasicGroupRequest::BasicGroupRequest;

private:
    Engine::Task<GroupResult> StartGroupRequest() override;
};

// A start unit, upward steps while each brings a better ad, then for rewarded ads a walk down for a second one.
class BaseCsMaxV5PlusRequest : public BasicGroupRequest {
protected:
    BaseCsMaxV5PlusRequest(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent,
                           int maxUpwardTimes)
        : BasicGroupRequest(logic, std::move(requests), parent), _maxUpwardTimes(maxUpwardTimes) {}

    using Unit = std::shared_ptr<AdParameter>;

    virtual Engine::Task<Unit> FindFirstRequestAdParameter() = 0;
    virtual void OnUpwardSuccess() {}

    const Unit& DefaultAdParameter() const { return GetRequests().back(); }
    // The unit of the most valuable recent fill, or else the default.
    Engine::Task<Unit> FindOptimizedAdParameter();

private:
    Engine::Task<GroupResult> StartGroupRequest() override;
    Engine::Task<Ad> StartUpwardTask(Ad best);
    Engine::Task<Ad> StartDownwardTask(Ad best);
    // Null at once for a unit that has been asked before.
    Engine::Task<Ad> SendRequest(Unit unit);
    // For the unit that was requested last.
    std::string RequestType() const;

    const int _maxUpwardTimes;
    AdParameters _requestedAdParams;
    int _keptAds = 0;
    int _ignoredAds = 0;  // Rewarded ads that the cache did not take.
};

// One upward step. It starts from the default until some cascade of its format has stepped upward with success.
class CsMaxV5Request final : public BaseCsMaxV5PlusRequest {
public:
    CsMaxV5Request(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent);

private:
    Engine::Task<Unit> FindFirstRequestAdParameter() override;
    void OnUpwardSuccess() override;
};

// Any number of upward steps, always starting from the fill history.
class CsMaxV7Request final : public BaseCsMaxV5PlusRequest {
public:
    CsMaxV7Request(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent);

private:
    Engine::Task<Unit> FindFirstRequestAdParameter() override { return FindOptimizedAdParameter(); }
};

}  // namespace VeltraMediation::Core
