// Main thread only.
#pragma once

#include "VeltraMediation/Aider/FullScreenLoader.h"

namespace VeltraMediation::Aider {

class ICancelToken {
public:
    virtual ~ICancelToken() = default;
    // Ends a wait for an ad with a failure. Once there is an outcome it does nothing.
    virtual void Cancel() = 0;
    virtual bool IsCancelled() const = 0;
};

class RewardLoader final : public FullScreenLoader {
public:
    enum class TriggerResult { ShowAndRewarded, ShowNotRewarded, ShowFailure };

    RewardLoader(std::string placementId, bool autoLoad)
        : FullScreenLoader(Core::ADStyle::Reward, std::move(placementId), autoLoad) {}

    // `resultCallback` runs once. The first fails at once without an ad; the second waits up to `timeout` seconds for
    // one, reporting from 0 to 1.
    void Trigger(const std::string& scene, Engine::Delegate<TriggerResult> resultCallback);
    std::shared_ptr<ICancelToken> TriggerWithProgress(const std::string& scene, float timeout,
                                                      Engine::Delegate<float> progressCallback,
                                                      Engine::Delegate<TriggerResult> resultCallback);

    // Null stands for a reward.
    static TriggerResult TransformResult(const Core::ErrorClient& errorClient);

private:
    class TriggerWithProgressToken;

    std::shared_ptr<Core::IAdPopper> LoadAdImpl(const std::string& scene,
                                                Core::SingleLoadedCallback onSingleLoadedEvent,
                                                Core::SessionCallback onSessionCallback,
                                                const Core::LoadExtras& extraParams) override;
};
ENUM_NAMES(RewardLoader::TriggerResult, ShowAndRewarded, ShowNotRewarded, ShowFailure)

}  // namespace VeltraMediation::Aider
