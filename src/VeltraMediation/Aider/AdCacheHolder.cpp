/*
 * Keeps loaded full-screen ads, one holder per format, until a trigger takes the best. Put appends
 * an ad, the counting methods and TryGetAd first clear out ads that are no longer usable, and
 * IsReady tells whether the stock suffices. NotifyBeforeGroupRequestListStart sets how much stock
 * a rewarded holder needs. The lists have no lock: the methods check for the main thread or, like
 * RemoveCachedAds, move to it.
 */
#include "VeltraMediation/Aider/AdCacheHolder.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Aider/AdFinder.h"

namespace VeltraMediation::Aider {

using namespace Core;
namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

AdCacheHolder& AdCacheHolder::GetInstance(ADStyle adStyle) {
    // The lock covers the map alone, not the holders. Map nodes do not move, so a returned
    // reference survives later insertions.
    static auto& mutex = *new std::mutex;
    static auto& instances = *new std::map<ADStyle, AdCacheHolder>;
    const std::lock_guard lock(mutex);
    return instances.try_emplace(adStyle, AdCacheHolder(adStyle)).first->second;
}

bool AdCacheHolder::Contains(const IMediationAd& ad) {
    AdCacheHolder& holder = GetInstance(ad.ReqParam()->Style);
    holder.RemoveAndDisposeInvalidateAd();
    // Compares addresses, so another ad of the same unit does not count.
    return std::ranges::any_of(holder._cachedAds, [&](const auto& cached) { return cached.get() == &ad; });
}

int AdCacheHolder::CachedCount() {
    RemoveAndDisposeInvalidateAd();
    return static_cast<int>(std::ranges::count_if(_cachedAds, &IMediationAd::IsReady));
}

int AdCacheHolder::L1CachedCount() {
    RemoveAndDisposeInvalidateAd();
    return static_cast<int>(std::ranges::count_if(
        _cachedAds, [](const auto& ad) { return ad->IsReady() && ad->GetDispatchSource() == DispatchSource::Result; }));
}

int AdCacheHolder::L2CachedCount() {
    RemoveAndDisposeInvalidateAd();
    return static_cast<int>(std::ranges::count_if(
        _cachedAds, [](const auto& ad) { return ad->IsReady() && ad->GetDispatchSource() != DispatchSource::Result; }));
}

std::string AdCacheHolder::GetCacheInfo() {
    return fmt::format("{}_{}", L1CachedCount(), L2CachedCount());
}

std::set<std::string> AdCacheHolder::GetCachedAdMobUnits() {
    RemoveAndDisposeInvalidateAd();
    std::set<std::string> units;
    for (const auto& ad : _cachedAds) {
        if (ad->AdParam()->Platform() == Platform::Admob) units.insert(ad->AdParam()->SdkUnitId());
    }
    return units;
}

bool AdCacheHolder::IsReady() {
    VeltraSyncContext::CheckVeltraContext();
    if (_cachedAds.empty()) return false;

    const RequestParameter& oldest = *_cachedAds.front()->ReqParam();
    // The oldest ad's request chooses the rule for the whole cache. Read it before any counting,
    // which may dispose of that ad.
    const ConcurrentMode mode = oldest.Controller.concurrent;
    if (oldest.Style == ADStyle::Reward && (mode == ConcurrentMode::CsMaxV5 || mode == ConcurrentMode::CsMaxV7)) {
        return std::ranges::any_of(_cachedAds, [](const auto& ad) { return !ad->ReqParam()->AdSlotConsumed; });
    }
    if (_isRewardAndOnlyRequestApplovinMax) return L1CachedCount() >= 1;
    // Counts as in GetCacheInfo: "2_1" and "3_0" are enough, "2_0" and "1_5" are not.
    return L1CachedCount() >= 2 && CachedCount() >= 3;
}

void AdCacheHolder::Put(std::shared_ptr<IFullScreenAd> ad) {
    VeltraSyncContext::CheckVeltraContext();
    if (!ad) return;
    const auto isSameUnit = [&](const auto& cached) {
        return IsApplovinReward(*cached) && cached->AdParam()->ReqSdkUnitId == ad->AdParam()->ReqSdkUnitId;
    };
    if (IsApplovinReward(*ad) && std::ranges::any_of(_cachedAds, isSameUnit)) return;
    // Clears any earlier source, so the ad counts as L2 until it is marked as a Result.
    ad->SetDispatchSource(DispatchSource::Unknown);
    _cachedAds.push_back(std::move(ad));
}

std::shared_ptr<IFullScreenAd> AdCacheHolder::TryGetAd() {
    RemoveAndDisposeInvalidateAd();
    std::vector<std::shared_ptr<IMediationAd>> ready;
    std::ranges::copy_if(_cachedAds, std::back_inserter(ready), &IMediationAd::IsReady);

    // The downcast is sound because every candidate came from _cachedAds.
    const auto best = std::static_pointer_cast<IFullScreenAd>(AdFinder::FindBestAd(ready));
    if (!best) return nullptr;
    std::erase(_cachedAds, best);
    // For the CsMaxV5 and CsMaxV7 rewarded modes, IsReady passes over ads whose request carries
    // this mark.
    best->ReqParam()->AdSlotConsumed = true;
    return best;
}

void AdCacheHolder::NotifyBeforeGroupRequestListStart(const RequestParameter& requestParam,
                                                      const AdParameters& adParameters) {
    if (requestParam.Style != ADStyle::Reward) return;
    // Lets a single L1 ad satisfy IsReady. One unit of another platform restores the larger
    // requirement, and an empty list counts as all Applovin. Requests of other formats leave the
    // flag alone.
    _isRewardAndOnlyRequestApplovinMax =
        std::ranges::all_of(adParameters, [](const auto& unit) { return unit->Platform() == Platform::Applovin; });
}

// Takes the ids by value, since the coroutine may resume after the caller's own list is gone.
Engine::Task<> AdCacheHolder::RemoveCachedAds(std::vector<std::string> unitIds) {
    co_await VeltraSyncContext::WaitForVeltraThread();
    for (const auto& ad : std::vector(_cachedAds)) {
        const std::string& unitId = ad->AdParam()->SdkUnitId();
        if (std::ranges::count(unitIds, unitId) == 0) continue;
        std::erase(_cachedAds, ad);
        Engine::Log::Info(fmt::format("CS--OnlyUsed4Test remove cached ad for [{}]", unitId));
    }
}

bool AdCacheHolder::IsApplovinReward(const IMediationAd& ad) const {
    return _adStyle == ADStyle::Reward && ad.AdParam()->Platform() == Platform::Applovin;
}

void AdCacheHolder::RemoveAndDisposeInvalidateAd() {
    VeltraSyncContext::CheckVeltraContext();
    // Walks a copy, newest first, because erasing would upset iteration over the list itself. The
    // copy also keeps each ad alive until Dispose has run. A rewarded Applovin ad goes as soon as
    // it is not ready, while others stay until Invalidate is true.
    for (const auto& ad : std::vector(_cachedAds.rbegin(), _cachedAds.rend())) {
        if (!ad->Invalidate() && (!IsApplovinReward(*ad) || ad->IsReady())) continue;
        std::erase(_cachedAds, ad);
        ad->Dispose();
    }
}

}  // namespace VeltraMediation::Aider
