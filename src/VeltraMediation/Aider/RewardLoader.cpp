/*
 * Triggers rewarded ads, either from the cache at once or after a wait for one to load. Trigger
 * uses the flow of the base, while TriggerWithProgress makes a token that does its own check,
 * looks into the cache, asks for a load and then polls from a routine. An ad, a refusal, the
 * timeout and a cancel all end in Finish, which completes the progress, sends the trigger event
 * and shows the ad or reports the error.
 */
#include "VeltraMediation/Aider/RewardLoader.h"

#include "Engine/Core/Time.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Aider {

using namespace Core;

// One trigger, from its start until it has an ad or an error.
class RewardLoader::TriggerWithProgressToken final : public ICancelToken,
                                                     public std::enable_shared_from_this<TriggerWithProgressToken> {
public:
    TriggerWithProgressToken(RewardLoader& loader, std::string scene, Engine::Delegate<float> onProgress,
                             ResultAction onResult)
        : _loader(loader),
          _scene(std::move(scene)),
          _onProgress(std::move(onProgress)),
          _onResult(std::move(onResult)) {}

    void Start(float timeout) {
        _onProgress(0);
        if (const ErrorClient refusal = _loader.CheckTrigger({})) return Finish(nullptr, refusal);
        // With an ad in the cache the progress goes from 0 straight to 1, and no routine starts.
        if (TryShow()) return;
        // This is an internal call, so it can load only with autoLoad. Otherwise the wait relies
        // on loads begun through Load.
        _loader.StartLoad(_scene, true);
        OrbelleMediation::Context().StartRoutine(WaitForAd(timeout));
    }

    void Cancel() override {
        if (_isComplete) return;
        // Set before Finish, so that WaitForAd stops at its next check. A cancel after the outcome
        // leaves it false.
        _isCancelled = true;
        Finish(nullptr, MakeError(MediationError::ByCancelWithUser));
    }

    bool IsCancelled() const override { return _isCancelled; }

private:
    Engine::Routine WaitForAd(float timeout) {
        for (float waited = 0, sinceTake = 0; !_isCancelled;) {
            // Unscaled time, so a slowed or paused game clock does not stretch the timeout.
            waited += Engine::Time::UnscaledDelta();
            sinceTake += Engine::Time::UnscaledDelta();
            const bool timedOut = waited >= timeout;
            // With a timeout of 5, 2 seconds of waiting give 0.4. A timeout of 0 counts as passed
            // at once and never reaches the division.
            _progress = timedOut ? 1 : waited / timeout;
            _onProgress(_progress);
            // The progress callback may have called Cancel, and Finish has then already run. Going
            // on could give a second result.
            if (_isCancelled) break;

            // Looks about once a second, and once more at the timeout for an ad that came since
            // the last look.
            if (timedOut || sinceTake > 1) {
                sinceTake = 0;
                if (TryShow()) break;
            }
            if (timedOut) co_return Finish(nullptr, MakeError(MediationError::ByNoCacheWhenTrigger));
            co_yield Engine::WaitForEndOfFrame{};
        }
    }

    bool TryShow() {
        const auto ad = _loader.TryGetAd();
        if (ad) Finish(ad, nullptr);
        return ad != nullptr;
    }

    void Finish(const std::shared_ptr<IFullScreenAd>& ad, const ErrorClient& error) {
        // Comes first, so a Cancel from one of the callbacks below does nothing.
        _isComplete = true;
        // At the timeout the loop has already reported 1, so it is not repeated.
        if (_progress < 1) _onProgress(1);
        _loader.CallFullScreenTriggerEvent(_scene, ad);
        ad ? _loader.Show(ad, _scene, _onResult) : _onResult(error);
    }

    RewardLoader& _loader;
    const std::string _scene;
    const Engine::Delegate<float> _onProgress;
    const ResultAction _onResult;
    float _progress = 0;
    bool _isComplete = false;
    bool _isCancelled = false;
};

namespace {

ResultAction Transforming(Engine::Delegate<RewardLoader::TriggerResult> resultCallback) {
    return [resultCallback](const ErrorClient& error) { resultCallback(RewardLoader::TransformResult(error)); };
}

}  // namespace

void RewardLoader::Trigger(const std::string& scene, Engine::Delegate<TriggerResult> resultCallback) {
    TriggerInner(scene, Transforming(std::move(resultCallback)), nullptr, {});
}

std::shared_ptr<ICancelToken> RewardLoader::TriggerWithProgress(const std::string& scene, float timeout,
                                                                Engine::Delegate<float> progressCallback,
                                                                Engine::Delegate<TriggerResult> resultCallback) {
    Async::Dispatcher::VeltraSyncContext::CheckVeltraContext();
    // Traced is called before Start, so the logged time includes the wait for an ad.
    const auto trigger = std::make_shared<TriggerWithProgressToken>(
        *this, scene, std::move(progressCallback), Traced(scene, Transforming(std::move(resultCallback))));
    // The result may already come during this call, before the caller holds the token.
    trigger->Start(timeout);
    return trigger;
}

RewardLoader::TriggerResult RewardLoader::TransformResult(const ErrorClient& errorClient) {
    if (!errorClient) return TriggerResult::ShowAndRewarded;
    // Only an ad that ran without earning its reward is ShowNotRewarded; refusals, cancels and
    // missing ads are all ShowFailure.
    return dynamic_cast<const ShowNotRewardedErrorClient*>(errorClient.get()) ? TriggerResult::ShowNotRewarded
                                                                              : TriggerResult::ShowFailure;
}

std::shared_ptr<IAdPopper> RewardLoader::LoadAdImpl(const std::string& scene, SingleLoadedCallback onSingleLoadedEvent,
                                                    SessionCallback onSessionCallback, const LoadExtras& extraParams) {
    return OrbelleMediation::Instance().LoadReward(scene, _placementId, onSingleLoadedEvent, onSessionCallback,
                                                   extraParams);
}

}  // namespace VeltraMediation::Aider
