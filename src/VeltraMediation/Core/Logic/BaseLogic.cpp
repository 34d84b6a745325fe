/*
 * Carries a load session from the placement's units to a single result. Start launches Run, which
 * awaits LoadBestAd; that deals the units into groups, settles the floor price, creates the
 * extensions, starts the groups and picks the best ad from their results. What a group reports
 * passes through StartGroup to the session's own events, to the extensions and to
 * TryCheckSequence. Stop only cancels the token the groups share, so a stopped session still ends
 * through Run.
 */
#include "VeltraMediation/Core/Logic/BaseLogic.h"

#include <algorithm>

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Aider/AdFinder.h"
#include "VeltraMediation/Core/Database/DataLayer.h"
#include "VeltraMediation/Core/Engine/Group/PlainGroups.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core {

namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

BaseLogic::BaseLogic(std::shared_ptr<RequestParameter> reqParam, std::shared_ptr<IRequestTransformer> transformer,
                     std::vector<GroupRequestGenerator> generators)
    : IControllerLogic(std::move(reqParam), std::move(transformer)),
      _adsLogEventHandler(std::make_shared<Extension::AdAnalytics::AdsLogEventHandler>(ReqParam)),
      _generators(std::move(generators)) {}

void BaseLogic::Start() {
    VeltraSyncContext::CheckVeltraContext();
    // The flag is set before Run, so a second Start made by a handler while Run is still inside
    // this call throws as well.
    if (std::exchange(_started, true)) throw std::logic_error("The logic has already started.");
    Run();
}

void BaseLogic::Stop() {
    VeltraSyncContext::CheckVeltraContext();
    _cancellation.Cancel();
}

Engine::Task<> BaseLogic::Run() {
    std::shared_ptr<IMediationAd> winner;
    try {
        // A failure in here is reported and leaves winner null, so the listener still gets a
        // failed result.
        winner = co_await LoadBestAd();
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }

    // An empty list counts as an empty configuration even after a Stop, and a Stop outranks plain
    // failure. The error is used only without a winner: a stopped session that already has an ad
    // still succeeds.
    const MediationError error = _groupRequestList.empty()                 ? MediationError::ByEmptyAdConfig
                                 : _cancellation.IsCancellationRequested() ? MediationError::ByStopLoadInvalidated
                                                                           : MediationError::ByAllPlatformFailed;
    Contain([&] {
        OnResultEvent(winner ? SessionResult::WithSuccess(winner, ReqParam)
                             : SessionResult::WithFailed(error, ReqParam));
    });

    // A caller may keep the session for as long as it likes, which must not keep the losing bids alive.
    OnSingleRequestEvent.Clear();
    OnSingleLoadedEvent.Clear();
    OnResultEvent.Clear();
    _logicExt.clear();
    _groupRequestList.clear();
}

Engine::Task<std::shared_ptr<IMediationAd>> BaseLogic::LoadBestAd() {
    // The hook comes first because it may add units to Controller.ad, from which the groups are
    // then made.
    BeforeGroupRequestListCreated();
    _groupRequestList = GenerateGroupRequestList();
    AdParameters units;
    for (const auto& group : _groupRequestList) std::ranges::copy(group->GetRequests(), std::back_inserter(units));

    // Awaited before any group starts, so that FloorPrice is settled by the time the extensions
    // compare bids with it.
    co_await UpdateFloorPrice(units);
    _logicExt = CreateLogicExt(ReqParam, units);
    Aider::AdCacheHolder::GetInstance(ReqParam->Style).NotifyBeforeGroupRequestListStart(*ReqParam, units);
    _adsLogEventHandler->BeforeGroupRequestListStart(_groupRequestList);

    // Each group is started before the first is awaited, so they load side by side and the second
    // loop only collects. Groups that take 2 s, 9 s and 5 s give a result after 9 s, not 16 s.
    std::vector<Engine::Task<GroupResult>> running;
    for (const auto& group : _groupRequestList) running.push_back(StartGroup(*group));
    std::vector<GroupResult> results;
    for (const auto& task : running) results.push_back(co_await task);
    co_return Aider::AdFinder::FindBestAd(results);
}

GroupRequests BaseLogic::GenerateGroupRequestList() {
    // A copy, since units are struck from the pool below while TryCheckSequence still needs the
    // whole Controller.ad to find positions in.
    Mediums pool = ReqParam->Controller.ad;
    std::erase_if(pool, [](const auto& medium) { return !OrbelleMediation::Instance().Valid(medium.platform_id); });

    GroupRequests groups;
    for (const GroupRequestGenerator& generator : _generators) {
        Mediums matched;
        std::ranges::copy_if(pool, std::back_inserter(matched), generator.IsMatched);
        // A generator without units makes no group. If that holds for all of them, the list stays
        // empty and Run reports ByEmptyAdConfig.
        if (matched.empty()) continue;
        groups.push_back(generator.CreateGroupRequest(*this, matched, _cancellation));
        AfterGroupRequestCreated(*groups.back());
        // Keeps a unit from landing in two groups. What is left in the pool after the last
        // generator is not requested.
        std::erase_if(pool, generator.IsMatched);
    }
    return groups;
}

Engine::Task<> BaseLogic::UpdateFloorPrice(AdParameters units) {
    const bool hasApplovin = std::ranges::count(units, Platform::Applovin, &AdParameter::Platform) > 0;
    // Without an Applovin unit or in an earlier mode, FloorPrice keeps the value it had, which is
    // 0 by default.
    if (!IsCsV10Plus(ReqParam->Controller.concurrent) || !hasApplovin) co_return;
    try {
        ReqParam->FloorPrice = co_await DataLayer::FindHighestValueAdFillRecordFromRecent20Async(ReqParam->Style);
    } catch (...) {
        // An ad without a floor is better than none.
        ReportUnobserved(std::current_exception());
    }
}

Engine::Task<GroupResult> BaseLogic::StartGroup(BasicGroupRequest& group) {
    // This logic lives until the group has reported, and the group then forgets its handlers.
    group.OnSingleRequestEvent += [this](BaseRequest& request) { OnSingleRequestEvent(request); };
    group.OnSingleLoadedEvent += [this](const auto& ad) { Contain([&] { OnSingleLoadedEvent(ad); }); };
    for (const auto& extension : _logicExt) {
        // These handlers hold raw pointers, so _logicExt must keep the extensions for as long as
        // the group can raise events.
        group.OnSingleRequestEvent += {extension.get(), &ILogicExt::OnSingleAdRequest};
        group.OnSingleBiddingSuccessEvent += {extension.get(), &ILogicExt::OnSingleAdBiddingSuccess};
        group.OnSingleBiddingFailureEvent += {extension.get(), &ILogicExt::OnSingleAdBiddingFailure};
        group.OnSingleLoadedEvent += {extension.get(), &ILogicExt::OnSingleAdLoaded};
        group.OnSingleFailToLoadEvent += {extension.get(), &ILogicExt::OnSingleAdFailToLoad};
    }
    group.OnSingleLoadedEvent += [this](const auto& ad) { TryCheckSequence(*ad); };

    // Turns the group's result event into a task that LoadBestAd can await. The handler has its
    // own copy of the source, because this function may return long before the group reports.
    // Start comes last so that nothing raised inside it is missed.
    const Engine::CompletionSource<GroupResult> result;
    group.OnResultEvent += [result](const GroupResult& reported) { result.SetResult(reported); };
    group.Start();
    return result.GetTask();
}

void BaseLogic::TryCheckSequence(const IMediationAd& ad) const {
    for (const auto& group : _groupRequestList) {
        // An ad from any group gets here, so a bidder's ad can shorten a waterfall too. Groups of
        // other kinds are left as they are.
        if (auto* waterfall = dynamic_cast<SerialRequest*>(group.get())) {
            waterfall->CancelWithSequence(GroupCore::FindTargetPosition(ReqParam->Controller.ad, *waterfall, ad));
        }
    }
}

}  // namespace VeltraMediation::Core
