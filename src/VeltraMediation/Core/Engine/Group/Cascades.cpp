/*
 * Asks units one by one and returns the best ad found. The simplest cascade asks the default and
 * at most one unit above it. The others get a start unit from their subclass, climb with
 * StartUpwardTask and then, for rewarded ads, walk down with StartDownwardTask. Their requests all
 * go through SendRequest, which refuses repeats and counts kept and ignored ads; the walk down
 * reads those counts. One set of formats is shared by all CsMaxV5 cascades in the process.
 */
#include "VeltraMediation/Core/Engine/Group/Cascades.h"

#include <limits>
#include <set>

#include <fmt/format.h>

#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Core/Database/DatabaseHandler.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Core/Utils/Utils.h"

namespace VeltraMediation::Core {
namespace {

// The last place of this unit id, or -1.
int LastIndexOf(const BasicGroupRequest& group, const std::string& unitId) {
    int index = group.Count() - 1;
    while (index >= 0 && group.GetRequests()[index]->SdkUnitId() != unitId) --index;
    return index;
}

// The nearest unit in front of `index` whose preset beats the ad, or null.
std::shared_ptr<AdParameter> FindUpwardUnit(const BasicGroupRequest& group, int index, const IMediationAd& ad) {
    // With presets 10, 5 and 2 and an ad worth 3 from the last unit, this gives the unit of 5, not
    // of 10. An index of -1 gives null.
    while (--index >= 0) {
        const auto& unit = group.GetRequests()[index];
        if (group.ReqParam->AdsGlobalConfig.PresetValue(unit->SdkUnitId()) > ad.GetValue()) return unit;
    }
    return nullptr;
}

// A tie keeps the ad in hand, and a missing challenger never wins.
bool Beats(const std::shared_ptr<IMediationAd>& challenger, const IMediationAd& best) {
    return challenger && challenger->GetValue() > best.GetValue();
}

// The formats of which some CsMaxV5 cascade has stepped upward with success.
std::set<ADStyle>& StylesSteppedUpward() {
    static auto& styles = *new std::set<ADStyle>;
    return styles;
}

}  // namespace

Engine::Task<GroupResult> MaxCsRequest::StartGroupRequest() {
    using enum MaxAdImpressionType4CsMax;

    const Ad first = co_await Send(ToRequest(GetRequests().back()));
    if (!first) co_return GroupResult::WithFailed(MediationError::ByPlatformLoadFailed);

    MaxAdImpressionType4CsMax& mark = first->ExtraData.MaxAdImpressionType4CsMax;
    const auto upwardUnit = FindUpwardUnit(*this, Count() - 1, *first);
    if (IsCanceled() || !upwardUnit) {
        mark = IsCanceled() ? NotUpwardBecauseTime : NotUpwardBecauseValue;
        co_return GroupResult::WithSuccess(first);
    }

    mark = Upwarding;
    const Ad second = co_await Send(ToRequest(upwardUnit));
    if (second) {
        second->ExtraData.MaxAdImpressionType4CsMax = UpwardSuccess;
    } else if (!IsCanceled()) {
        mark = UpwardFailure;
    }
    co_return GroupResult::WithSuccess(Beats(second, *first) ? second : first);
}

Engine::Task<GroupResult> BaseCsMaxV5PlusRequest::StartGroupRequest() {
    Ad ad = co_await SendRequest(co_await FindFirstRequestAdParameter());
    // When the default was the start unit, SendRequest gives null at once, so it is not asked
    // twice.
    if (!ad) ad = co_await SendRequest(DefaultAdParameter());
    if (!ad) co_return GroupResult::WithFailed(MediationError::ByPlatformLoadFailed);

    if (!IsCanceled()) {
        ad = co_await StartUpwardTask(ad);
        ad = co_await StartDownwardTask(ad);
    }
    co_return GroupResult::WithSuccess(ad);
}

Engine::Task<BaseCsMaxV5PlusRequest::Unit> BaseCsMaxV5PlusRequest::FindOptimizedAdParameter() {
    try {
        const ADStyle style = ReqParam->Style;
        const auto fills = co_await DatabaseHandler::GetInstance().QueryLatestNFillRecordWithPlatformDescAsync(
            style, style == ADStyle::Reward ? 5 : 3, Platform::Applovin);
        // Takes the first record, in the query's order, whose unit is in this group. No match or a
        // failed query leads to the default.
        for (const AdFillRecord& fill : fills) {
            if (const int index = LastIndexOf(*this, fill.UnitId); index >= 0) co_return GetRequests()[index];
        }
    } catch (...) {
        ReportUnobserved(std::current_exception());
    }
    co_return DefaultAdParameter();
}

Engine::Task<BasicGroupRequest::Ad> BaseCsMaxV5PlusRequest::StartUpwardTask(Ad best) {
    // With presets 10, 5 and 2 and 3 in hand from the last unit, the unit of 5 is asked. If it
    // fills at 6, the unit of 10 is next; at 3 or less the climb ends.
    for (int steps = 0; steps < _maxUpwardTimes && !IsCanceled(); ++steps) {
        const Unit unit = FindUpwardUnit(*this, LastIndexOf(*this, best->AdParam()->SdkUnitId()), *best);
        if (!unit) break;
        const Ad ad = co_await SendRequest(unit);
        if (!Beats(ad, *best)) break;
        best = ad;
        OnUpwardSuccess();
    }
    co_return best;
}

Engine::Task<BasicGroupRequest::Ad> BaseCsMaxV5PlusRequest::StartDownwardTask(Ad best) {
    if (ReqParam->Style != ADStyle::Reward || _keptAds > 1) co_return best;

    // At least one unit has been asked by now, so there is a minimum. It came from this group's
    // list, so the search finds it and the + 1 stays in range.
    const Unit top = *Extensions::MinBy(_requestedAdParams, &AdParameter::AdStep);
    int downwardTimes = 0;
    for (auto unit = std::ranges::find(GetRequests(), top) + 1; unit != GetRequests().end(); ++unit) {
        (*unit)->DownwardTimes = ++downwardTimes;
        const Ad ad = co_await SendRequest(*unit);
        if (Beats(ad, *best)) best = ad;
        // Each ignored ad allows one more step. With none ignored before, two failed steps and
        // then an ignored ad give 3 - 1 = 2, which ends the walk; one failed step and an ignored
        // ad give 2 - 1 = 1, and it goes on.
        if (ad && (_keptAds > 1 || downwardTimes - _ignoredAds > 1)) break;
    }
    if (_keptAds > 1) co_return best;

    // Needed when the walk broke off before the end of the list. Otherwise the default has been
    // asked, and this gives null at once.
    const Ad ad = co_await SendRequest(DefaultAdParameter());
    co_return Beats(ad, *best) ? ad : best;
}

Engine::Task<BasicGroupRequest::Ad> BaseCsMaxV5PlusRequest::SendRequest(Unit unit) {
    if (std::ranges::count(_requestedAdParams, unit) > 0) co_return nullptr;
    // Recorded before the call below, because RequestType describes the last entry of this list.
    _requestedAdParams.push_back(unit);
    unit->RequestType = RequestType();

    // By the time this runs the loader has had its chance to cache the ad.
    co_return co_await Send(ToRequest(unit), [this](const Ad& ad) {
        const bool ignored = ReqParam->Style == ADStyle::Reward && !Aider::AdCacheHolder::Contains(*ad);
        ++(ignored ? _ignoredAds : _keptAds);
    });
}

std::string BaseCsMaxV5PlusRequest::RequestType() const {
    // The unit being sent is already counted. A cascade that starts with the default sends 0_0,
    // then 0_1. One that starts elsewhere sends 1_0 and, if it falls back to the default, 2_0 and
    // then 2_1. The first step down is 3_1.
    const std::size_t count = _requestedAdParams.size();
    if (const int times = _requestedAdParams.back()->DownwardTimes; times > 0) return fmt::format("3_{}", times);
    if (_requestedAdParams[0] == DefaultAdParameter()) return fmt::format("0_{}", count - 1);
    if (count >= 2 && _requestedAdParams[1] == DefaultAdParameter()) return fmt::format("2_{}", count - 2);
    return fmt::format("1_{}", count - 1);
}

CsMaxV5Request::CsMaxV5Request(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent)
    : BaseCsMaxV5PlusRequest(logic, std::move(requests), parent, 1) {}

Engine::Task<BaseCsMaxV5PlusRequest::Unit> CsMaxV5Request::FindFirstRequestAdParameter() {
    if (StylesSteppedUpward().contains(ReqParam->Style)) return FindOptimizedAdParameter();
    return Engine::CompletedTask(DefaultAdParameter());
}

void CsMaxV5Request::OnUpwardSuccess() {
    StylesSteppedUpward().insert(ReqParam->Style);
}

CsMaxV7Request::CsMaxV7Request(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent)
    : BaseCsMaxV5PlusRequest(logic, std::move(requests), parent, std::numeric_limits<int>::max()) {}

}  // namespace VeltraMediation::Core
