/*
 * Fills the cache of one ad format and shows ads out of it. StartLoad is the gate for loads: it
 * starts the retry loop, sends one request or does nothing. A trigger is checked, takes an ad,
 * sends its event, runs the preprocessing and then shows; an empty cache, or the end of a show,
 * leads back to StartLoad. _isAutoRetrying and _isAdRequesting tell the coroutines and the trigger
 * event what is under way. Callbacks hold a bare pointer to the loader, so it has to outlive the
 * loads and shows it began.
 */
#include "VeltraMediation/Aider/FullScreenLoader.h"

#include <set>

#include <fmt/format.h>

#include "Engine/Core/Wait.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Debugger/PlacementRequestStateControl.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Core/Utils/Waits.h"
#include "VeltraMediation/Extension/AdAnalytics/MediationAnalyticApi.h"
#include "VeltraMediation/Extension/Ump/UmpController.h"

namespace VeltraMediation::Aider {
namespace {

using namespace Core;
using Async::Dispatcher::VeltraSyncContext::CheckVeltraContext;
using Engine::Task;

constexpr double LongestRetryWait = 32;
constexpr float NetworkPollSeconds = 2;

// Ends at once outside test mode or when the placement is not paused. The id is taken by value,
// because the coroutine needs it after the wait.
Task<> HoldForDebugger(std::string placementId) {
    using namespace MediationDebugger::PlacementRequestStateControl;
    if (!OrbelleMediation::Instance().TestModeOrNot() || !IsPauseState(placementId)) co_return;
    co_await Engine::WaitUntil([&] { return IsResumeState(placementId); });
    // A resume for one request pauses the placement again, so the next request stops here too.
    if (IsResumeOnceState(placementId)) ChangeToPauseState(placementId);
}

}  // namespace

FullScreenLoader::FullScreenLoader(ADStyle adStyle, std::string placementId, bool autoLoad)
    : _placementId(std::move(placementId)),
      _adCacheHolder(AdCacheHolder::GetInstance(adStyle)),
      _adStyle(adStyle),
      _autoLoad(autoLoad) {
    // Shared by all loaders and never cleared: a format stays claimed even after its loader is
    // gone.
    static std::set<ADStyle> autoLoading;
    if (autoLoad && !autoLoading.insert(adStyle).second)
        throw std::invalid_argument("The same format only support one autoLoad");
}

void FullScreenLoader::Load(const std::string& scene) {
    CheckVeltraContext();
    StartLoad(scene, false);
}

// `internalRetryCall` is false for the app's own Load, and true after a show or a trigger without
// an ad. With `_autoLoad` the first call starts the loop, and a call during the loop sends one
// request beside it. Without `_autoLoad` only the app's own call loads.
void FullScreenLoader::StartLoad(const std::string& scene, bool internalRetryCall) {
    if (!OrbelleMediation::Instance().IsInitialSucceed() || IsReady()) return;
    if (_autoLoad && !_isAutoRetrying) {
        TryLoadAutoRetry(scene);
    } else if (_isAutoRetrying || !internalRetryCall) {
        LoadFullScreenAdSingle(scene, true);
    }
}

Task<> FullScreenLoader::TryLoadAutoRetry(std::string scene) {
    // Set before the first wait, so that a StartLoad in the meantime does not open a second loop.
    _isAutoRetrying = true;
    // Acts as a scope guard that clears the flag when the coroutine is left, also through an
    // exception.
    const Engine::Connection looping([this] { _isAutoRetrying = false; });
    bool callByUser = true;
    // The waits after failed rounds are 2, 4, 8, 16 and 32, and then stay at 32, as 64 is cut to
    // the limit.
    for (double wait = 2; !IsReady(); wait = std::min(2 * wait, LongestRetryWait)) {
        if (!NetworkUtils::NetAvailable())
            co_await WaitUntilWithInterval(NetworkUtils::NetAvailable, NetworkPollSeconds);
        // True for the first round only; the retries do not count as called by the user.
        co_await LoadFullScreenAdSingle(scene, std::exchange(callByUser, false));
        if (!IsReady()) co_await Engine::DelayRealtime(wait);
    }
}

Task<> FullScreenLoader::LoadFullScreenAdSingle(std::string scene, bool callByUser) {
    _isAdRequesting = true;
    co_await HoldForDebugger(_placementId);
    MediationAnalyticApi::CallLoadAdEventSingle(_adStyle);

    // Makes the session callback awaitable. The lambda holds a copy that completes together with
    // this one, and a failed session completes it too, or the retry loop would hang.
    const Engine::CompletionSource<> answered;
    const auto onSession = [this, answered](const SessionResult& result) {
        if (result.GetResult()) OrbelleMediation::InvokeWinnerAdLoaded(*result.GetResult());
        _isAdRequesting = false;
        answered.SetResult();
    };
    // Single ads go straight into the format's cache, apart from the session's final result.
    LoadAdImpl(scene, std::bind_front(&AdCacheHolder::Put, &_adCacheHolder), onSession,
               {{RequestParameter::KeyCallByUser, callByUser}});
    co_await answered.GetTask();
}

ErrorClient FullScreenLoader::CheckTrigger(TriggerParams triggerParams) const {
    CheckVeltraContext();
    OrbelleMediation& mediation = OrbelleMediation::Instance();
    if (!mediation.IsInitialComplete()) {
        // A trigger that comes too early also starts the UMP module if ads may not be requested
        // yet. It is refused either way.
        if (!UmpController::CanRequestAds()) mediation.InitializeUmpModule(false);
        return MakeError(MediationError::BySdkNotInitializeComplete);
    }
    if (BackgroundTriggerChecker::CanTrigger(_adStyle, triggerParams)) return nullptr;
    return MakeError(static_cast<int>(MediationError::MayBeTriggeredFromBackground),
                     "The time to return to the foreground is too short and Trigger fails");
}

ResultAction FullScreenLoader::Traced(const std::string& scene, ResultAction resultCallback) const {
    // The time is taken when Traced is called, so call it at the start of a trigger and not when
    // the result is there.
    return [=, style = _adStyle, triggerTime = GameTime::GetTimestamps()](const ErrorClient& error) {
        FunctionLogUtil::LogTriggerCallback(style, scene, !error, triggerTime, error.get());
        resultCallback(error);
    };
}

Task<> FullScreenLoader::TriggerInner(std::string scene, ResultAction resultCallback,
                                      PreProcessingFunc preProcessingFunc, TriggerParams triggerParams) {
    const ResultAction report = Traced(scene, std::move(resultCallback));
    const ErrorClient refusal = CheckTrigger(triggerParams);
    // TryGetAd takes the ad out of the cache, so a refused trigger must not call it.
    const auto ad = refusal ? nullptr : TryGetAd();
    CallFullScreenTriggerEvent(scene, ad);

    const auto prepared = preProcessingFunc ? preProcessingFunc(ad != nullptr) : nullptr;
    // A refusal is reported without waiting for `prepared`, while an empty cache is reported only
    // after that wait.
    if (refusal) co_return report(refusal);
    if (prepared) co_await *prepared;

    if (ad) co_return Show(ad, scene, report);
    report(MakeError(MediationError::ByNoCacheWhenTrigger));
    StartLoad(scene, true);
}

void FullScreenLoader::CallFullScreenTriggerEvent(const std::string& triggerScene,
                                                  const std::shared_ptr<IFullScreenAd>& ad) const {
    // The ad has left the cache, and is counted back in.
    const bool isWinner = ad && ad->GetDispatchSource() == DispatchSource::Result;
    // With 2 and 1 ads left in the two levels, a taken winner gives "3_1", another ad "2_2" and no
    // ad "2_1".
    const std::string cacheInfo = fmt::format("{}_{}", _adCacheHolder.L1CachedCount() + isWinner,
                                              _adCacheHolder.L2CachedCount() + (ad && !isWinner));
    MediationAnalyticApi::CallFullScreenTriggerEvent(
        {cacheInfo, _isAutoRetrying || _isAdRequesting, _adStyle, triggerScene, _placementId, ad, ExtraLocalParams});
}

void FullScreenLoader::Show(std::shared_ptr<IFullScreenAd> ad, const std::string& scene, ResultAction resultAction) {
    Core::ExtraLocalParams::AttachAd(ad.get(), ExtraLocalParams);
    // `scene` is copied, since the reference may be gone when the ad ends. The reload is an
    // internal call, so it happens only with `_autoLoad`.
    ShowFullScreenAd(std::move(ad), scene, std::move(resultAction), [this, scene] { StartLoad(scene, true); });
}

}  // namespace VeltraMediation::Aider
