/*
 * Two ways to ask a group's units: one after another until the first ad, or all together with the
 * best ad chosen once every request has completed. The serial group can also be told to give up
 * before a given place.
 */
#include "VeltraMediation/Core/Engine/Group/PlainGroups.h"

#include "VeltraMediation/Aider/AdFinder.h"
#include "VeltraMediation/Core/Utils/Waits.h"

namespace VeltraMediation::Core {
namespace {

// Spreads the networks' start-up work over frames.
Engine::Task<> Interval4ParallaxRequest() {
    return WaitForFrames(1);
}

}  // namespace

void SerialRequest::CancelWithSequence(int targetSequence) {
    if (targetSequence < 0 || IsCanceled() || IsFinished()) return;
    // The target only moves towards the front: after 3, a 5 is ignored and a 1 is taken.
    if (_targetSequence && targetSequence >= *_targetSequence) return;
    _targetSequence = targetSequence;
    if (_currentSequence >= targetSequence) Stop();
}

Engine::Task<GroupResult> SerialRequest::StartGroupRequest() {
    for (const auto& unit : GetRequests()) {
        ++_currentSequence;
        if (const Ad ad = co_await Send(ToRequest(unit))) co_return GroupResult::WithSuccess(ad);

        // With a target of 2, a failure at 1 ends the group before the unit at 2 is asked.
        const bool reachedTarget = _targetSequence && _currentSequence + 1 >= *_targetSequence;
        if (reachedTarget || IsCanceled()) co_return GroupResult::WithFailed(MediationError::ByCancelRequested);
    }
    co_return NothingLoaded();
}

Engine::Task<GroupResult> ParallaxRequest::StartGroupRequest() {
    const auto loaded = std::make_shared<std::vector<Ad>>();
    std::vector<Engine::Task<Ad>> running;
    for (const auto& unit : GetRequests()) {
        auto request = ToRequest(unit);
        co_await Interval4ParallaxRequest();
        running.push_back(Send(std::move(request), [loaded](const Ad& ad) { loaded->push_back(ad); }));
    }
    co_await Engine::WhenAll(std::move(running));

    // Ads that loaded before or despite a stop still compete here.
    const Ad best = Aider::AdFinder::FindBestAd(*loaded);
    co_return best ? GroupResult::WithSuccess(best) : NothingLoaded();
}

}  // namespace VeltraMediation::Core
