// Main thread only.
#pragma once

#include "VeltraMediation/Aider/FullScreenLoader.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Aider {

// Ties the shared full-screen flow to interstitials. Trigger hands over to TriggerInner of the
// base, and the base calls LoadAdImpl whenever it needs a request sent. Callers learn only success
// or failure, not the reason.
class InterstitialLoader final : public FullScreenLoader {
public:
    enum class TriggerResult { Success, Failure };

    InterstitialLoader(std::string placementId, bool autoLoad)
        : FullScreenLoader(Core::ADStyle::Interstitial, std::move(placementId), autoLoad) {}

    // `resultCallback` runs once.
    void Trigger(const std::string& scene, Engine::Delegate<TriggerResult> resultCallback,
                 PreProcessingFunc preProcessingFunc = {}, Core::TriggerParams triggerParams = {}) {
        // A null error means success. A refusal, an empty cache and a failed show all become
        // Failure.
        const auto report = [resultCallback](const Core::ErrorClient& error) {
            resultCallback(error ? TriggerResult::Failure : TriggerResult::Success);
        };
        // Trigger does not wait for the flow, which may pause for the preprocessing and the ad;
        // the outcome comes through `report` alone.
        TriggerInner(scene, report, std::move(preProcessingFunc), triggerParams);
    }

private:
    std::shared_ptr<Core::IAdPopper> LoadAdImpl(const std::string& scene,
                                                Core::SingleLoadedCallback onSingleLoadedEvent,
                                                Core::SessionCallback onSessionCallback,
                                                const Core::LoadExtras& extraParams) override {
        return Core::OrbelleMediation::Instance().LoadInterstitial(scene, _placementId, onSingleLoadedEvent,
                                                                   onSessionCallback, extraParams);
    }
};
ENUM_NAMES(InterstitialLoader::TriggerResult, Success, Failure)

}  // namespace VeltraMediation::Aider
